// Quitting at any step of any task and starting again leaves no task waiting with nothing on the screen to show it.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "characters/interaction/PrisonerInteractor.h"
#include "foundation/config/TasksConfig.h"
#include "foundation/data/DataProvider.h"
#include "platform/core/NamedEnum.h"
#include "platform/core/Time.h"
#include "tasks/controller/TasksController.h"
#include "tasks/model/PrisonTask.h"
#include "tasks/model/PrisonersTask.h"
#include "tests/tasks/NeedScene.h"
#include "ui/markers/OffScreenTarget.h"
#include "ui/markers/PrisonerOffScreenTarget.h"
#include "world/population/PrisonersGenerator.h"

namespace {

using enum NeedsTypes;

/// Seconds into a step at which he quits, each time in a new game; under the sanitizers only once, for time.
#ifdef __SANITIZE_ADDRESS__
constexpr float QuitMoments[] = {1};
#else
constexpr float QuitMoments[] = {1, 10};
#endif

/// A card that gets no further with none of its markers lit for this long waits for something that nobody is shown.
constexpr double UnseenSeconds = 60;

/// Its step's markers, or the marker of one of its prisoners, who shows what he asks of the player.
bool IsMarked(const PrisonTask& task) {
    if (std::ranges::any_of(task.OffScreenTargets(), [](const OffScreenTarget* each) { return each->IsVisible(); }))
        return true;
    const auto* prisonersTask = dynamic_cast<const PrisonersTask*>(&task);
    return prisonersTask && std::ranges::any_of(prisonersTask->GetPrisoners(), [](const Ref<Prisoner>& prisoner) {
               return prisoner && prisoner->Interactor().OffScreenTarget()->IsVisible();
           });
}

class RestartAtEveryStepTest : public NeedScene {
protected:
    using Arise = std::function<std::shared_ptr<PrisonTask>()>;

    /// For each step of the task that `arise` brings about in a new game: quits a moment into that step, and again
    /// in another game a while into it, starts again, and plays on.
    void QuitAtEveryStep(const Arise& arise) {
        int steps = 1;
        bool isFirst = true;
        for (int step = 0; step < steps; ++step) {
            for (const float secondsIn : QuitMoments) {
                SCOPED_TRACE(fmt::format("quit {} s into step {}", secondsIn, step));
                if (!std::exchange(isFirst, false)) StartAfresh();
                const std::shared_ptr<PrisonTask> arisen = arise();
                ASSERT_TRUE(arisen);
                steps = Count(arisen->Steps());
                Playtest::AutoPlayer hands({.runsErrands = false, .frameSeconds = 1.0f / 30});
                const auto isThere = [&] { return arisen->HasEnded() || arisen->CurrentStepIndex() >= step; };
                ASSERT_TRUE(hands.PlayUntil(isThere, 600)) << hands.Describe();
                ASSERT_FALSE(arisen->HasEnded());
                ASSERT_EQ(arisen->CurrentStepIndex(), step);
                hands.PlayUntil([&] { return arisen->HasEnded() || arisen->CurrentStepIndex() != step; }, secondsIn);
                RestartGame();
                ExpectEveryTaskToGoOnOrBeGone();
                if (HasFatalFailure()) return;
            }
        }
    }

    /// Plays on until every task that is open a few seconds after the start has ended, and `alsoUntil` holds, and fails
    /// at a card that waits unseen.
    void ExpectEveryTaskToGoOnOrBeGone(const std::function<bool()>& alsoUntil = [] { return true; }) {
        Playtest::AutoPlayer player({.runsErrands = false, .frameSeconds = 1.0f / 30});
        // The flows make their tasks again as the day begins.
        player.PlayUntil([] { return false; }, 5);
        const std::vector<std::shared_ptr<PrisonTask>> open = Game().TaskController().ActiveTasks();

        const PrisonTask* shown = nullptr;
        int shownStep = -1;
        double markedAt = Time::Now();
        bool isUnseen = false;
        const auto waitsUnseen = [&] {
            const PrisonTask* head = Game().TaskController().HeadTask();
            if (!head || head != shown || head->CurrentStepIndex() != shownStep || IsMarked(*head)) {
                shown = head;
                shownStep = head ? head->CurrentStepIndex() : -1;
                markedAt = Time::Now();
            }
            return Time::Now() - markedAt > UnseenSeconds;
        };
        const bool allEnded = player.PlayUntil(
            [&] {
                return (isUnseen = waitsUnseen()) ||
                       (std::ranges::all_of(open, [](const auto& task) { return task->HasEnded(); }) && alsoUntil());
            },
            1200);
        ASSERT_FALSE(isUnseen) << "the card waits with nothing lit\n" << player.Describe();
        EXPECT_TRUE(allEnded) << player.Describe();
    }

    /// As on a new installation.
    void StartAfresh() {
        RestartEngine();
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) std::filesystem::remove_all(entry);
        RestartEngine();
    }

    PrisonTask* Find(TaskConfig TasksConfig::*kind) const {
        for (const auto& task : Game().TaskController().ActiveTasks()) {
            if (&task->Config() == &(*Game().tasksConfig.*kind)) return task.get();
        }
        return nullptr;
    }

    /// The game goes on until the task is open.
    std::shared_ptr<PrisonTask> PlayUntilOpen(TaskConfig TasksConfig::*kind, bool runsErrands = false) {
        Playtest::AutoPlayer player({.runsErrands = runsErrands, .frameSeconds = 1.0f / 30});
        if (!player.PlayUntil([&] { return Find(kind); }, 900)) ADD_FAILURE() << player.Describe();
        return Share(Find(kind));
    }

    /// One prisoner has done all his rehabilitation when the game starts again.
    std::shared_ptr<PrisonTask> ReleaseAfterARestart() {
        Game().prisonersGenerator->Prisoners().front()->Data().rehabilitation =
            Game().dataProvider->MaxRehabilitationScore();
        Game().dataProvider->SaveData();
        RestartGame();
        return PlayUntilOpen(&TasksConfig::releaseTaskConfig);
    }

    /// A new game, with its first task done.
    void StartTheDay() {
        StartGame();
        const std::shared_ptr<PrisonTask> first = PlayUntilOpen(&TasksConfig::releaseFromCellsTaskConfig);
        Playtest::AutoPlayer player({.runsErrands = false, .frameSeconds = 1.0f / 30});
        EXPECT_TRUE(first && player.PlayUntil([&] { return first->IsCompleted(); }, 300)) << player.Describe();
    }
};

class EveryNeedTaskTest : public RestartAtEveryStepTest, public testing::WithParamInterface<NeedsTypes> {};

TEST_P(EveryNeedTaskTest, GoesOnOrIsGoneAfterAQuitAtEachStep) {
    QuitAtEveryStep([this] {
        StartWith(GetParam());
        return std::static_pointer_cast<PrisonTask>(task);
    });
}

INSTANTIATE_TEST_SUITE_P(Restarted, EveryNeedTaskTest,
                         testing::Values(CleanUp, NeedsTypes::Clothes, Toilet, ToiletPee, Rest, Shave, Shower,
                                         NeedsTypes::Game, Film, TransitFromCellToYard, TransitFromYardToCell,
                                         TransitFormKitchenToYard, StomachHealUp, HeadHealUp, NeedsTypes::Book,
                                         NeedsTypes::Guitar, Barbells, NeedsTypes::PunchingBag, Bars, BasketBall, Darts,
                                         CallOnPhone, WantSendParcel, WaitingParcel, Eat),
                         [](const testing::TestParamInfo<NeedsTypes>& info) { return EnumName(info.param); });

TEST_F(RestartAtEveryStepTest, TheDaysFirstTask) {
    QuitAtEveryStep([this] {
        StartGame();
        return PlayUntilOpen(&TasksConfig::releaseFromCellsTaskConfig);
    });
}

TEST_F(RestartAtEveryStepTest, ARehabilitation) {
    QuitAtEveryStep([this] {
        StartTheDay();
        Game().AddRehabTicket();
        return PlayUntilOpen(&TasksConfig::rehabilitationTaskConfig);
    });
}

TEST_F(RestartAtEveryStepTest, ARelease) {
    QuitAtEveryStep([this] {
        StartTheDay();
        return ReleaseAfterARestart();
    });
}

TEST_F(RestartAtEveryStepTest, AReleaseDueWhileTheySleep) {
    QuitAtEveryStep([this] {
        StartGame();
        return ReleaseAfterARestart();
    });
}

TEST_F(RestartAtEveryStepTest, ARehabilitationDueWhileTheySleep) {
    QuitAtEveryStep([this] {
        StartGame();
        Game().AddRehabTicket();
        RestartGame();
        return PlayUntilOpen(&TasksConfig::rehabilitationTaskConfig);
    });
}

TEST_F(RestartAtEveryStepTest, BritsOffer) {
    QuitAtEveryStep([this] {
        StartGame();
        return PlayUntilOpen(&TasksConfig::acceptOfferTaskConfig);
    });
}

TEST_F(RestartAtEveryStepTest, AnAdmission) {
    QuitAtEveryStep([this] {
        StartGame();
        return PlayUntilOpen(&TasksConfig::acceptTaskConfig, true);
    });
}

TEST_F(RestartAtEveryStepTest, ADuel) {
    QuitAtEveryStep([this] {
        StartTheDay();
        return PlayUntilOpen(&TasksConfig::stopCombatTaskConfig);
    });
}

TEST_F(RestartAtEveryStepTest, ABullying) {
    QuitAtEveryStep([this] {
        StartTheDay();
        return PlayUntilOpen(&TasksConfig::stopBullingTaskConfig);
    });
}

/// A played prison saved while one prisoner was being let out and another was about to be.
TEST_F(RestartAtEveryStepTest, AReleaseThatFallsDueWhileAnotherIsUnderWay) {
    const auto saved = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "saves/release-after-a-restart";
    std::filesystem::copy(saved, DataFolder(), std::filesystem::copy_options::recursive);
    RestartEngine();
    StartGame();
    const int released = Game().dataProvider->GetPrisonersReleased();
    // The one under way, and the one who is due after him.
    ExpectEveryTaskToGoOnOrBeGone([&] { return Game().dataProvider->GetPrisonersReleased() >= released + 2; });
}

TEST_F(RestartAtEveryStepTest, OneWhoFallsDueWhileHeReadsIsLetOut) {
    StartWith(NeedsTypes::Book);
    ASSERT_TRUE(PlayToTheEndOfTheTask());
    ASSERT_TRUE(Subject().HasNeed(NeedsTypes::Book)) << "he is not reading";
    // As the release flow does when another release has ended.
    Subject().Data().rehabilitation = Game().dataProvider->MaxRehabilitationScore();
    const std::shared_ptr<PrisonersTask> release = Game().TaskController().GenerateReleaseTask({&Subject()});
    Subject().SetAsWaitingForRelease();
    Game().TaskController().SetTaskAsFirstRegular(*release);
    EXPECT_TRUE(Subject().HasNeed(NeedsTypes::WaitingForRelease));
    ExpectEveryTaskToGoOnOrBeGone();
    EXPECT_TRUE(release->IsCompleted());
}

} // namespace
