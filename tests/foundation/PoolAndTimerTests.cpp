/*
 * Checks the order in which an object pool and a timer call back, and which entry they use next. A
 * recorder component takes the callbacks of both into one list of strings, so a test compares the
 * whole sequence at once. Objects go through the pool by Get, Pool and Get again, while timers are
 * added by key, played, paused and restarted.
 */
#include <gmock/gmock.h>

#include "foundation/patterns/GameObjectPool.h"
#include "foundation/patterns/GameTimer.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;

namespace {

class Recorder final : public Component, public IPoolableObject, public IPoolObserver, public IPlayfieldTimerHandler {
public:
    std::vector<std::string> heard;

    void Init() override { heard.push_back("init"); }
    void Dispose() override { heard.push_back("dispose"); }
    void PoolOnObjectCreated(SceneObject&) override { heard.push_back("created"); }
    void PoolOnObjectPooled(SceneObject&) override { heard.push_back("pooled"); }
    void TimerTicked(GameTimer&, const std::string& key, const std::any&, int tick) override {
        heard.push_back(key + std::to_string(tick));
    }
};

using PoolTest = EngineTest;
using TimerTest = EngineTest;

TEST_F(PoolTest, HandsOutTheOldestFirstAndLeavesObjectsActive) {
    auto& pool = Spawn<GameObjectPool>();
    const Template crate = Template::Define("Crate", [](SceneObject& root) { root.Add<Recorder>(); });
    SceneObject& first = pool.Get(crate);
    SceneObject& second = pool.Get(crate);
    Recorder& recorder = first.Get<Recorder>();
    pool.AddObserver(&recorder);
    first.SetPosition({1, 2, 3});

    pool.Pool(first);
    pool.Pool(second);

    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(first.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(first.Parent(), second.Parent());
    EXPECT_EQ(first.Parent()->Name(), "[OBJECTS POOL]Crate(Clone)s");
    EXPECT_EQ(&pool.Get(crate), &first);
    // The first init dates from the Get before the observer was added, so no created goes with it.
    // Pooling the first object gives dispose and pooled; pooling the second adds just pooled, as
    // its dispose goes to its own recorder. The Get one line up gives init, then created, even for
    // a reused object.
    EXPECT_THAT(recorder.heard, ElementsAre("init", "dispose", "pooled", "pooled", "init", "created"));
    EXPECT_EQ(&pool.Get(crate), &second);
}

TEST_F(PoolTest, RefusesAStrangerAndSkipsWhatWasDestroyed) {
    auto& pool = Spawn<GameObjectPool>();
    const Template crate = Template::Define("Crate", [](SceneObject&) {});
    EXPECT_THROW(pool.Pool(crate.Instantiate()), std::out_of_range);

    SceneObject& doomed = pool.Get(crate);
    pool.Pool(doomed);
    doomed.Destroy();
    RunFrames();
    EXPECT_EQ(pool.Get(crate).Parent(), nullptr);
}

TEST_F(TimerTest, TicksOnWholeSecondsAndReusesAVacatedPlace) {
    auto& timer = Spawn<GameTimer>([](GameTimer& made) { made.Node().Add<Recorder>(); });
    std::vector<std::string>& heard = timer.Node().Get<Recorder>().heard;
    for (const char* key : {"x", "b"}) timer.AddTimer(key);
    timer.RemoveTimer("x");
    // The new timer takes the place x left, ahead of b, which is why a0 is heard before b0.
    timer.AddTimer("a");

    timer.PlayAll();
    timer.Pause("b");
    // Stopping half a second past a tick keeps frame rounding from adding or losing one.
    RunSeconds(2.5f);
    timer.Restart("a");
    RunFrames();

    EXPECT_THAT(heard, ElementsAre("a0", "b0", "a1", "a2", "a-1", "a0"));
    EXPECT_THROW(timer.Play("x"), std::out_of_range);
}

} // namespace
