#include <gmock/gmock.h>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/body/PrisonerAnimatorController.h"
#include "characters/combat/PrisonerCombatController.h"
#include "characters/staff/NPC.h"
#include "characters/staff/NPCInteractor.h"
#include "foundation/config/TaskConfig.h"
#include "foundation/config/TasksConfig.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/records/PrisonProgressData.h"
#include "foundation/weapons/Weapon.h"
#include "needs/fights/FightTaskService.h"
#include "needs/rehabilitation/RehabilitationController.h"
#include "needs/rehabilitation/game/RehabilitationObject.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Label.h"
#include "platform/core/Make.h"
#include "platform/firstperson/FirstPersonController.h"
#include "player/hands/HandController.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "tasks/controller/TasksController.h"
#include "tasks/model/PrisonersTask.h"
#include "tests/fixtures/YardTest.h"
#include "tests/playtest/player/AutoPlayer.h"
#include "ui/GUIController.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIInteractionView.h"
#include "ui/markers/OffScreenTarget.h"
#include "ui/taskcard/GUITaskPanel.h"
#include "world/doors/Door.h"
#include "world/population/PrisonersGenerator.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/YardRoomController.h"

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

    void ExpectPlayGoesOn() {
        int completed = 0;
        const Object listener;
        Tasks().OnTaskCompleted += {&listener, [&] { ++completed; }};
        EXPECT_TRUE(PlayUntil([&] { return completed >= 3; }));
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

TEST_F(PrisonFlowsTest, TheCardLeadsToBritWhenNewcomersWaitAndTheyAreAdmittedByFollowingIt) {
    const auto offer = [&] { return Find(Kinds().acceptOfferTaskConfig); };
    ASSERT_TRUE(PlayUntil([&] { return Game().brit->Interactor().CurrentInteractionData(); }));
    ASSERT_TRUE(offer()) << "nothing on the card tells of the newcomers";
    // His offer is not saved, and is made again after the tasks that it waits for.
    RestartGame();
    EXPECT_FALSE(offer());
    ASSERT_TRUE(PlayUntil(offer));

    OffScreenTarget& britsMarker = *Game().brit->Interactor().offScreenTarget;
    EXPECT_EQ(offer()->OffScreenTargets(), OffScreenTargetList{&britsMarker});
    const std::shared_ptr<PrisonTask> kept = Share(offer());
    // Its turn on the card.
    Tasks().SetTaskAsFirstRegular(*kept);
    const Label& title = *Game().guiController->HUDView().TaskPanel().titleLabel;
    EXPECT_TRUE(RunUntil([&] { return title.Text() == kept->Title().Resolve(); })) << title.Text();
    EXPECT_TRUE(britsMarker.IsVisible());

    // Without errands the player goes only where the tasks lead him.
    ASSERT_TRUE(PlayIntoStep(Kinds().acceptTaskConfig, 0));
    EXPECT_TRUE(kept->IsCompleted());
    EXPECT_FALSE(Game().brit->Interactor().CurrentInteractionData());
    EXPECT_FALSE(britsMarker.IsVisible());
}

TEST_F(PrisonFlowsTest, ATaskThatEndsWhileTheCardTurnsToItIsPaidAndLeavesTheCard) {
    ASSERT_TRUE(PlayUntil([&] {
        return Count(Tasks().ActiveTasks()) >= 2 && Tasks().ActiveTasks()[1]->TaskCategory() == TaskCategory::Regular;
    }));
    const Label& title = *Game().guiController->HUDView().TaskPanel().titleLabel;
    ASSERT_TRUE(RunUntil([&] { return title.Text() == Tasks().HeadTask()->Title().Resolve(); }));
    RunSeconds(2);

    const std::shared_ptr<PrisonTask> second = Tasks().ActiveTasks()[1];
    const int money = Game().dataProvider->GetMoneyCount();
    Tasks().SetTaskAsFirstRegular(*second);
    // The old card is out, and the new one on its way in.
    RunSeconds(0.3f);
    ASSERT_EQ(title.Text(), second->Title().Resolve());
    second->CompleteTask();
    EXPECT_TRUE(RunUntil([&] { return Game().dataProvider->GetMoneyCount() > money; })) << "its reward is not paid";
    EXPECT_TRUE(RunUntil([&] { return title.Text() == Tasks().HeadTask()->Title().Resolve(); })) << title.Text();
}

TEST_F(PrisonFlowsTest, ANewcomerSavedInTheYardAheadOfHisMatesIsStillAdmitted) {
    GameDatas::PrisonerData& newcomer = Prisoners().front()->Data();
    newcomer.isAccepted = false;
    const std::string yard = Game().prisonController->YardRoomController().RoomId();
    Game().dataProvider->UpdateProgress(yard, {{newcomer.id, yard, "idle"}});
    Game().dataProvider->SaveData();
    RestartGame();
    EXPECT_TRUE(Find(Kinds().acceptTaskConfig));
}

TEST_F(PrisonFlowsTest, OneWhoFightsHisWayOutOfBedGetsNoNeedToLeaveHisCell) {
    Prisoner& sleeper = *Prisoners().front();
    ASSERT_TRUE(Contains(sleeper.GetAvailableNeeds(), NeedsTypes::LeftCell));
    sleeper.BehaviorController().StartCombatBehavior({&Prisoners().back()->CombatController()});
    EXPECT_TRUE(sleeper.GetAvailableNeeds().empty());
}

TEST_F(PrisonFlowsTest, ARehabilitationDoesNotStartWithItsDoorFallingShut) {
    Door& door = dynamic_cast<Rehabilitation::RehabilitationObject&>(*Game().rehabilitationObjects.front()).Door();
    door.Open();
    RunSeconds(0.2f);
    door.Close();
    Game().AddRehabTicket();
    RunSeconds(3);
    ASSERT_TRUE(Find(Kinds().rehabilitationTaskConfig));
    EXPECT_EQ(Find(Kinds().rehabilitationTaskConfig)->CurrentStepIndex(), 0);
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
    ExpectPlayGoesOn();
}

TEST_F(PrisonFlowsTest, WhileThePrisonersWalkToTheirSeatsTheCardMarksWhereTheyGo) {
    ASSERT_TRUE(Complete(Kinds().releaseFromCellsTaskConfig));
    Game().AddRehabTicket();
    ASSERT_TRUE(PlayIntoStep(Kinds().rehabilitationTaskConfig, 1));
    const std::shared_ptr<PrisonTask> task = Share(Find(Kinds().rehabilitationTaskConfig));
    const std::vector<Ref<Prisoner>> listed = dynamic_cast<PrisonersTask&>(*task).GetPrisoners();
    const auto& meetingRoom =
        dynamic_cast<Rehabilitation::RehabilitationObject&>(*Game().rehabilitationObjects.front());
    const auto isSeated = [](const Prisoner* prisoner) {
        return prisoner->AnimatorController().CurrentTrigger() == PrisonerAnimatorTrigger::SitingInBench;
    };
    RunFrames(2);
    int seconds = 0;
    for (; task->CurrentStepIndex() == 1; ++seconds, RunSeconds(1)) {
        ASSERT_EQ(task->OffScreenTargets().size(), 1u) << "after " << seconds << " s";
        const OffScreenTarget* marker = task->OffScreenTargets().front();
        ASSERT_LT(seconds, 120);
        // A fight that breaks out meanwhile takes the card, and its markers with it.
        if (Tasks().HeadTask() != task.get()) continue;
        ASSERT_TRUE(marker && marker->IsVisible());
        // A door in somebody's way, or else the one that they are brought to.
        const bool isClosedDoor = std::ranges::any_of(Scene::FindAll<Door>(), [&](const Door* door) {
            return !door->IsOpen() && door->OffScreenTarget() == marker;
        });
        EXPECT_TRUE(isClosedDoor || marker == meetingRoom.Door().OffScreenTarget()) << marker->Node().Path();
        EXPECT_FALSE(std::ranges::all_of(listed, isSeated));
        ASSERT_LT(seconds, 120);
    }
    EXPECT_GT(seconds, 3);
}

TEST_F(PrisonFlowsTest, SeatedPrisonersNodAfterEveryConfirmedMiniGame) {
    ASSERT_TRUE(Complete(Kinds().releaseFromCellsTaskConfig));
    Game().AddRehabTicket();
    ASSERT_TRUE(PlayIntoStep(Kinds().rehabilitationTaskConfig, 2));
    const std::vector<Ref<Prisoner>> seated =
        dynamic_cast<PrisonersTask&>(*Find(Kinds().rehabilitationTaskConfig)).GetPrisoners();
    ASSERT_TRUE(RunUntil([&] {
        return std::ranges::all_of(seated, [](const Prisoner* each) {
            return each->AnimatorController().CurrentTrigger() == PrisonerAnimatorTrigger::SitingInBench;
        });
    }));

    Game().RehabilitationController().NotifyMiniGameCompleteConfirmed();
    RunSeconds(0.1f);
    Game().RehabilitationController().NotifyMiniGameCompleteConfirmed();
    // Two nods each, whatever their delays: neither merges into the other, nor cuts the other short.
    std::vector<int> nods(seated.size());
    std::vector<int> cutShort(seated.size());
    std::vector<float> clipTimes(seated.size(), 1);
    for (int frame = 0; frame < 5 * 60; ++frame) {
        RunFrames();
        for (std::size_t index = 0; index < seated.size(); ++index) {
            const PrisonerAnimatorController& animator = seated[index]->AnimatorController();
            const float time =
                animator.CurrentTrigger() == PrisonerAnimatorTrigger::Nod ? animator.animator->NormalizedTime() : 1;
            // A nod begins, or begins again.
            if (time < clipTimes[index]) {
                ++nods[index];
                if (clipTimes[index] < 0.95f) ++cutShort[index];
            }
            clipTimes[index] = time;
        }
    }
    EXPECT_THAT(nods, testing::Each(2));
    EXPECT_THAT(cutShort, testing::Each(0));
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
    EXPECT_FALSE(Find(Kinds().acceptTaskConfig)) << "he was saved in the registry, but is no newcomer";
    ASSERT_TRUE(Complete(Kinds().releaseTaskConfig));
    EXPECT_EQ(Game().dataProvider->GetPrisonersReleased(), 1);
    EXPECT_FALSE(Contains(Queue(), id));
}

TEST_F(PrisonFlowsTest, AFightBreaksOutByItselfAndIsGoneAfterARestart) {
    const auto isFightOn = [&] { return Find(Kinds().stopCombatTaskConfig) || Find(Kinds().stopBullingTaskConfig); };
    ASSERT_TRUE(PlayUntil(isFightOn));
    RestartGame();
    EXPECT_FALSE(isFightOn());
    ExpectPlayGoesOn();
}

class FightsTest : public YardTest {
protected:
    void SetUp() override {
        YardTest::SetUp();
        PutPlayerAt({0, 0, -2});
        service = Make<FightTaskService>(Tasks(), Tasks().TaskFactory(), *Game().fightGenerationConfig, 10);
    }

    TasksController& Tasks() const { return Game().TaskController(); }
    bool IsFightShown() const {
        return Tasks().HeadTask() && Tasks().HeadTask()->TaskCategory() == TaskCategory::Fighting;
    }

    void Provoke(FightTaskType type) {
        ASSERT_TRUE(service->GenerateCombatTask(UnitsOf<ICombatUnit>(Game().prisonersGenerator->Prisoners()), type));
        EXPECT_FALSE(IsFightShown()) << "it waits for its delay, or for the first blow";
    }

    bool IsAnybodyFighting() const {
        return std::ranges::any_of(Game().prisonersGenerator->Prisoners(),
                                   [](const Prisoner* each) { return each->Interactor().IsInCombat(); });
    }

    std::shared_ptr<FightTaskService> service;
};

TEST_F(FightsTest, ThePlayerStopsADuelAndABullying) {
    int stopped = 0;
    service->OnTaskCompleted += {this, [&] { ++stopped; }};
    for (const FightTaskType type : EnumValues<FightTaskType>()) {
        Provoke(type);
        ASSERT_TRUE(RunUntil([&] { return IsFightShown(); }, 15)) << EnumName(type);
        Playtest::AutoPlayer player({.runsErrands = false});
        ASSERT_TRUE(player.PlayUntil([&] { return !service->CurrentTask(); }, 120)) << player.Describe();
        ASSERT_TRUE(RunUntil(
            [&] { return Inmate(0).BehaviorController().CurrentBehavior() == PrisonerBehavior::Regular; }, 15));
    }
    EXPECT_EQ(stopped, 2);
}

TEST_F(FightsTest, AFightThatIsCalledOffIsNeverShown) {
    for (const FightTaskType type : EnumValues<FightTaskType>()) {
        Provoke(type);
        service->CancelCurrentTask();
        RunSeconds(7);
        EXPECT_FALSE(IsFightShown() || IsAnybodyFighting()) << EnumName(type);
    }
}

TEST_F(FightsTest, AStrikeHitsTheFighterWhomTheLabelNamesFromTwoMetres) {
    Provoke(FightTaskType::Duel);
    ASSERT_TRUE(RunUntil([&] { return IsAnybodyFighting(); }, 15));
    Prisoner* fighter = nullptr;
    for (Prisoner* each : Game().prisonersGenerator->Prisoners()) {
        if (each->Interactor().IsInCombat()) fighter = each;
    }
    PlayerObjectsInteractor& hands = *Game().objectsInteractor;
    hands.OnFight();
    ASSERT_TRUE(RunUntil([&] { return hands.CanUseHands(); }));
    const int damage = hands.handController->Weapon()->damage;
    const GUIInteractionView& view = *Game().guiController->hudView->interactionView;
    FirstPersonController& player = *Game().player;
    for (int strike = 0; strike < 3; ++strike) {
        // Two metres from foot to foot, with the crosshair on his chest.
        const Vec3 at = fighter->Node().Position();
        const Vec3 away = glm::normalize(Math::Flat(player.Node().Position() - at));
        player.SetPosition(at + away * 2.0f);
        player.SetYaw(Math::YawOf(-away));
        player.SetPitch(player.PitchTowards(at + Vec3(0, 1.2f, 0)));
        RunFrames(2);
        ASSERT_EQ(AsObject(hands.CurrentObject()), &fighter->Interactor());
        EXPECT_EQ(view.objectTitle->Text(), fighter->Data().name.Resolve());
        EXPECT_TRUE(view.combatTargetCross->IsActive());
        const int health = fighter->combatController->CurrentHealth();
        hands.OnAction();
        ASSERT_TRUE(RunUntil([&] { return hands.CanUseHands(); }));
        EXPECT_LE(fighter->combatController->CurrentHealth(), std::max(0, health - damage)) << "strike " << strike;
    }

    // Further off he is still named, but the crosshair no longer promises a blow.
    const Vec3 at = fighter->Node().Position();
    player.SetPosition(at + glm::normalize(Math::Flat(player.Node().Position() - at)) * 2.8f);
    RunFrames(2);
    EXPECT_EQ(AsObject(hands.CurrentObject()), &fighter->Interactor());
    EXPECT_FALSE(view.combatTargetCross->IsActive());
    EXPECT_TRUE(view.combatCross->IsActive());
}

} // namespace
