#include "characters/staff/NPC.h"
#include "characters/staff/NPCInteractor.h"
#include "foundation/config/TaskConfig.h"
#include "foundation/config/TasksConfig.h"
#include "foundation/data/DataProvider.h"
#include "tasks/combat/StopBullingTask.h"
#include "tasks/combat/StopFightTask.h"
#include "tasks/controller/TasksController.h"
#include "tests/fixtures/YardTest.h"
#include "tests/playtest/player/AutoPlayer.h"
#include "world/population/PrisonersGenerator.h"

namespace {

class PrisonFlowsTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    TasksController& Tasks() const { return Game().TaskController(); }
    const TasksConfig& Kinds() const { return *Game().tasksConfig; }
    const std::vector<Ref<Prisoner>>& Prisoners() const { return Game().prisonersGenerator->Prisoners(); }
    std::vector<int> Queue() const { return Game().dataProvider->GetRehabilitationPrisonersId(100); }
    int Tickets() const { return Game().dataProvider->RehabilitationResourceData().rehabilitationTickets; }

    PrisonTask* Find(const TaskConfig& kind) const {
        for (const auto& task : Tasks().ActiveTasks()) {
            if (&task->Config() == &kind) return task.get();
        }
        return nullptr;
    }

    testing::AssertionResult PlayUntil(const std::function<bool()>& condition, float seconds = 600) {
        Playtest::AutoPlayer player({.runsErrands = visitsBrit});
        if (player.PlayUntil(condition, seconds)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << player.Describe();
    }

    testing::AssertionResult PlayIntoStep(const TaskConfig& kind, int step) {
        return PlayUntil([&] { return Find(kind) && Find(kind)->CurrentStepIndex() >= step; });
    }

    testing::AssertionResult Complete(const TaskConfig& kind) {
        if (auto appeared = PlayUntil([&] { return Find(kind); }); !appeared) return appeared;
        const std::shared_ptr<PrisonTask> task = Share(Find(kind));
        return PlayUntil([&] { return task->IsCompleted(); });
    }

    bool visitsBrit = false;
};

TEST_F(PrisonFlowsTest, NewcomersComeThroughBritAndAreQueuedOnlyOnceAccepted) {
    ASSERT_TRUE(PlayUntil([&] { return Game().brit->Interactor().CurrentInteractionData(); }));
    visitsBrit = true;
    ASSERT_TRUE(PlayIntoStep(Kinds().acceptTaskConfig, 0));
    visitsBrit = false;
    EXPECT_EQ(Count(Prisoners()), 6);
    RestartGame();
    ASSERT_TRUE(Find(Kinds().acceptTaskConfig));
    EXPECT_EQ(Count(Queue()), 4) << "the two newcomers still wait in the registry";
    ASSERT_TRUE(Complete(Kinds().acceptTaskConfig));
    EXPECT_EQ(Count(Queue()), 6);
}

TEST_F(PrisonFlowsTest, ARehabilitationStartsOverAfterARestartAndNeedsGoOnAfterIt) {
    ASSERT_TRUE(Complete(Kinds().releaseFromCellsTaskConfig));
    Game().AddRehabTicket();
    ASSERT_TRUE(PlayIntoStep(Kinds().rehabilitationTaskConfig, 2));
    RestartGame();
    ASSERT_TRUE(Find(Kinds().rehabilitationTaskConfig));
    EXPECT_EQ(Find(Kinds().rehabilitationTaskConfig)->CurrentStepIndex(), 0);

    ASSERT_TRUE(Complete(Kinds().rehabilitationTaskConfig));
    EXPECT_EQ(Tickets(), 0);
    EXPECT_TRUE(
        std::ranges::any_of(Prisoners(), [](const Prisoner* each) { return each->RehabilitationPoints() > 0; }));
    int completed = 0;
    Tasks().OnTaskCompleted += {this, [&] { ++completed; }};
    EXPECT_TRUE(PlayUntil([&] { return completed >= 4; }));
}

TEST_F(PrisonFlowsTest, AReleaseGetsItsTaskAgainAfterARestartAndLeavesNoIdInTheQueue) {
    ASSERT_TRUE(Complete(Kinds().releaseFromCellsTaskConfig));
    const int id = Prisoners().front()->ID();
    Prisoners().front()->Data().rehabilitation = Game().dataProvider->MaxRehabilitationScore();
    Game().dataProvider->SaveData();
    RestartGame();
    EXPECT_FALSE(Contains(Queue(), id));

    ASSERT_TRUE(PlayIntoStep(Kinds().releaseTaskConfig, 1));
    RestartGame();
    ASSERT_TRUE(Complete(Kinds().releaseTaskConfig));
    EXPECT_EQ(Game().dataProvider->GetPrisonersReleased(), 1);
    EXPECT_FALSE(Contains(Queue(), id));
}

TEST_F(PrisonFlowsTest, BothKindsOfFightBreakOutAndAreStoppedAndOneIsGoneAfterARestart) {
    ASSERT_TRUE(
        PlayUntil([&] { return Tasks().HeadTask() && Tasks().HeadTask()->TaskCategory() == TaskCategory::Fighting; }));
    RestartGame();
    EXPECT_FALSE(Find(Kinds().stopCombatTaskConfig) || Find(Kinds().stopBullingTaskConfig));

    bool stoppedDuel = false, stoppedBulling = false;
    const auto note = [&](PrisonTask& task) {
        stoppedDuel |= dynamic_cast<StopFightTask*>(&task) != nullptr;
        stoppedBulling |= dynamic_cast<StopBullingTask*>(&task) != nullptr;
    };
    Tasks().OnTaskCompleted += {this, note};
    EXPECT_TRUE(PlayUntil([&] { return stoppedDuel && stoppedBulling; }, 2400));
}

} // namespace
