/*
 * Checks how long objects, handles, callbacks, events and scene contents live, and what they do
 * once their target is gone. Objects made with Make and released during a frame are destroyed when
 * it ends, so the tests look once before and once after running frames. Handles read as empty from
 * the release on, and a callback bound to a dead object does nothing. A last test, which needs no
 * engine, pins down the random numbers.
 */
#include <gmock/gmock.h>

#include "platform/core/Make.h"
#include "platform/core/Random.h"
#include "platform/routines/Routine.h"
#include "platform/tweens/Tweens.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;

namespace {

using Lifetimes = EngineTest;

// Counts calls made on it and reports its own destruction through onDeath, which runs while its
// members, child among them, still exist.
struct Thing : Object {
    ~Thing() override {
        if (onDeath) onDeath();
    }

    void Count() { ++calls; }
    void CountTen() { calls += 10; }

    int calls = 0;
    std::function<void()> onDeath;
    std::shared_ptr<Thing> child;
};

TEST_F(Lifetimes, AnObjectDroppedInsideItsOwnCallbackLivesUntilTheFrameEnds) {
    auto owner = Make<Thing>();
    const Ref<Thing> thing = owner;
    const Callback<> callback{thing, [&] {
                                  // This drops the last owner from inside the callback bound to
                                  // that object. The next line and the second call below still
                                  // need it alive.
                                  owner = nullptr;
                                  thing->Count();
                              }};
    callback();
    callback();
    EXPECT_EQ(thing->calls, 2);

    RunFrames();
    EXPECT_FALSE(thing);
    EXPECT_FALSE(callback);
    callback();
    EXPECT_THROW(thing->Count(), EmptyReference);
}

TEST_F(Lifetimes, WhatIsReleasedReadsAsGoneBeforeAnyDestructorRuns) {
    auto first = Make<Thing>();
    auto second = Make<Thing>();
    first->child = Make<Thing>();
    const Ref<Thing> sibling = second;
    const Ref<Thing> child = first->child;
    const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    std::vector<bool> seenAlive;
    first->onDeath = [&] { seenAlive = {sibling != nullptr, doomed != nullptr}; };
    second->onDeath = [&] { seenAlive.push_back(child != nullptr); };

    // Assignment runs from right to left, so second is let go before first.
    first = second = nullptr;
    doomed->Destroy();
    RunFrames();
    EXPECT_THAT(seenAlive, testing::Each(false));
    EXPECT_FALSE(child) << "what a destructor releases goes in the same frame";
}

TEST_F(Lifetimes, AHandleDoesNotMistakeALaterObjectForItsOwn) {
    // A unique_ptr deletes at once, so the new object may get the very address of the old one. The
    // handle must not go by the address alone.
    auto thing = std::make_unique<Thing>();
    const Ref<Thing> stale = *thing;
    thing = nullptr;
    thing = std::make_unique<Thing>();
    EXPECT_FALSE(stale);
}

TEST_F(Lifetimes, ACallbackCanBeReplacedWhileItRuns) {
    std::string seen;
    Callback<> callback;
    // A text of 100 characters doesn't fit into the string object itself. If the running lambda
    // were destroyed by the assignment, reading the text afterwards would touch freed memory.
    callback = {this, [&, text = std::string(100, 'x')] {
                    callback = {this, [&] { seen = "second"; }};
                    seen = text;
                }};
    callback();
    EXPECT_EQ(seen.size(), 100u);
    callback();
    EXPECT_EQ(seen, "second");
}

TEST_F(Lifetimes, AnEventIsRaisedOverASnapshot) {
    Event<int> event;
    Thing removed;
    Thing added;
    event += {this, [&] {
                  event -= {&removed, &Thing::Count};
                  event += {&added, &Thing::Count};
              }};
    event += {&removed, &Thing::Count};

    // The list is fixed when the event is raised: the handler just removed is still called, and
    // the one just added has to wait for the next raise.
    event(0);
    EXPECT_EQ(std::pair(removed.calls, added.calls), std::pair(1, 0));
    event(0);
    EXPECT_EQ(std::pair(removed.calls, added.calls), std::pair(1, 1));
}

TEST_F(Lifetimes, UnsubscribingRemovesTheLatestMatchOfObjectAndMethod) {
    Event<> event;
    Thing thing;
    Thing other;
    int callsAtTheMiddle = 0;
    event += {&thing, &Thing::Count};
    event += {this, [&] { callsAtTheMiddle = thing.calls; }};
    event += {&thing, &Thing::Count};
    event += {&thing, &Thing::CountTen};
    event += {&other, &Thing::Count};

    // The match taken away is the third subscription, not the first. So the count is already 1
    // when the lambda in the middle runs, and ends at 1 + 10 = 11.
    event -= {&thing, &Thing::Count};
    event();
    EXPECT_EQ(callsAtTheMiddle, 1);
    EXPECT_EQ(thing.calls, 11);
    EXPECT_EQ(other.calls, 1);
}

struct Busy final : Component {
    // The routine's parameter is the last owner of the object once the scene's builder returns.
    // The object can therefore go only when the suspended routine is itself destroyed.
    Routine Wait(std::shared_ptr<Thing> held) {
        co_await Seconds(0.1f);
        held->Count();
        ++*calls;
    }

    void WhenDestroyed() override { ++*calls; }

    int* calls = nullptr;
};

TEST_F(Lifetimes, UnloadingASceneLeavesNoTweenRoutineOrSubscriptionBehind) {
    int calls = 0;
    Event<> event;
    Ref<Thing> held;
    Routine routine;
    Scene::Register("Empty", [] {});
    Scene::Register("Busy", [&] {
        auto& busy = SceneObject::Create("Busy").Add<Busy>();
        busy.calls = &calls;
        const Callback<> count{&busy, [&] { ++calls; }};
        const auto thing = Make<Thing>();
        held = thing;
        routine = busy.Wait(thing);
        event += count;
        Tweens::DelayedCall(0.1f, count);
        Tweens::NewSequence(&busy).Append(Tweens::Scale(busy.Node(), 2, 0.1f)).OnKill(count);
    });
    Scene::LoadNow("Busy");
    Scene::Load("Empty");
    RunFrames();

    EXPECT_FALSE(held);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(event.HasSubscribers());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    RunSeconds(0.2f);
    // 0.2 seconds is twice the longest delay, so whatever was left behind would have counted by
    // now. Zero also means that the unload ran neither OnKill nor WhenDestroyed.
    EXPECT_EQ(calls, 0);
}

TEST(RandomNumbers, AreFixedForASeedAndKeepToTheirRanges) {
    RandomStream stream(0);
    // The first outputs of SplitMix64 from 0, upper halves.
    EXPECT_THAT((std::vector{stream.Next(), stream.Next()}), ElementsAre(0xE220A839, 0x6E789E6A));

    std::set<int> drawn;
    // The upper bound is excluded, so -1 to 2 yields three values. An empty range returns its
    // lower bound.
    for (int i = 0; i < 200; ++i) drawn.insert(stream.Range(-1, 2));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    EXPECT_EQ(stream.Range(4, 4), 4);
}

} // namespace
