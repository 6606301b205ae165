// Restarting the game again and again leaves nothing of the old scenes behind.

#include <filesystem>
#include <vector>

#include <malloc.h>

#include "foundation/patterns/UpdateHandler.h"
#include "platform/core/Lists.h"
#include "platform/text/LocalizedString.h"
#include "platform/tweens/Tweens.h"
#include "services/master/ads/Ads.h"
#include "services/master/core/EngineEvents.h"
#include "tests/fixtures/GameTest.h"
#include "tests/playtest/player/AutoPlayer.h"
#include "ui/GUIController.h"
#include "ui/markers/OffScreenTarget.h"
#include "ui/settings/GUISettingsPopover.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int Restarts = 6;

std::size_t HeapBytes() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
constexpr int Restarts = 30;

std::size_t HeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}
#endif

struct SubscriberCounter : EventBase {
    /// With those that are gone but still listed.
    static int Of(const EventBase& event) { return Count((event.*&SubscriberCounter::Snapshot)()); }
};

/// Of the events that outlive a scene.
int CountSubscribers() {
    namespace Master = Vexmoor::Master;
    std::vector<const EventBase*> events{&Scene::OnUnloaded(),
                                         &Engine::OnException(),
                                         &Log::OnLine(),
                                         &Input::OnKindChanged(),
                                         &Localization::OnLanguageChanged(),
                                         &UpdateHandler::OnUpdate,
                                         &OffScreenTarget::TargetStateChanged,
                                         &Master::EngineEvents::OnUpdate(),
                                         &Master::EngineEvents::OnPause(),
                                         &Master::Ads::OnBannerState()};
    for (int phase = 0; phase <= static_cast<int>(FramePhase::EndOfFrame); ++phase)
        events.push_back(&Engine::On(static_cast<FramePhase>(phase)));
    int count = 0;
    for (const EventBase* event : events) count += SubscriberCounter::Of(*event);
    return count;
}

/// What is left between two scenes.
struct Remains {
    std::size_t heapBytes = HeapBytes();
    int components = Count(Scene::FindAll<Component>(Search::IncludeInactive));
    int tweens = Tweens::ActiveCount();
    int subscribers = CountSubscribers();
};

using RestartsTest = GameTest;

TEST_F(RestartsTest, LeaveNothingBehind) {
    StartGame();
    Playtest::AutoPlayer player;
    std::vector<Remains> remains;
    remains.reserve(Restarts);
    Scene::OnUnloaded() += {this, [&] { remains.emplace_back(); }};

    for (int restart = 0; restart < Restarts; ++restart) {
        // Cut off at different moments of his work.
        player.PlayUntil([] { return false; }, 10.0f + restart % 3 * 7);
        player.Game()->root.guiController->SettingsPopover().OnRestart();
        ASSERT_TRUE(player.PlayUntil([&] { return Count(remains) > restart && player.Game(); }, 5));
    }

    // By then the caches hold a scene's meshes, pictures and letters. The margins are for what was going on at the cut.
    const Remains& early = remains[2];
    const Remains& last = remains.back();
    EXPECT_LT(last.heapBytes, early.heapBytes + 64 * 1024);
    EXPECT_EQ(last.components, early.components);
    EXPECT_EQ(last.tweens, 0);
    EXPECT_LT(last.subscribers, early.subscribers + 15);
    EXPECT_FALSE(player.Record().tasksCompleted.empty());
}

} // namespace
