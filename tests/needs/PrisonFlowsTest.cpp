/*
 * Plays the whole game through its main flows: admission, rehabilitation, release and fights. An
 * automatic player or injected touches drive it until a condition holds, and the checks then read
 * the tasks, the card, the markers and the saved data. Waiting is done on conditions with a limit
 * in seconds, as the moment at which a step happens depends on walks and random choices. Several
 * tests restart the game midway and look up tasks and prisoners again afterwards. The fight tests
 * make a fight service of their own and begin in the yard, where a fight can be provoked directly.
 */
#include <algorithm>
#include <iostream>
#include <map>

#include <gmock/gmock.h>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/body/PrisonerAnimatorController.h"
#include "characters/combat/PrisonerCombatController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/staff/NPC.h"
#include "characters/staff/NPCInteractor.h"
#include "content/prison/FloorPlan.h"
#include "foundation/config/TaskConfig.h"
#include "foundation/config/TasksConfig.h"
#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/config/prison/PrisonData.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/records/PrisonProgressData.h"
#include "foundation/weapons/Weapon.h"
#include "needs/fights/FightTaskAdapter.h"
#include "needs/fights/FightTaskService.h"
#include "needs/rehabilitation/RehabilitationController.h"
#include "needs/rehabilitation/game/RehabilitationObject.h"
#include "platform/animation/Animator.h"
#include "platform/application/Application.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Pointers.h"
#include "platform/core/Make.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/navigation/NavMesh.h"
#include "player/combat/PlayerCombatController.h"
#include "player/dialogues/DialogueController.h"
#include "player/hands/HandController.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "tasks/combat/FightTask.h"
#include "tasks/combat/StopBullingTask.h"
#include "tasks/controller/TasksController.h"
#include "tasks/model/PrisonersTask.h"
#include "tests/fixtures/YardTest.h"
#include "tests/playtest/player/AutoPlayer.h"
#include "ui/GUIController.h"
#include "ui/admission/GUIAcceptPopover.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIInteractionView.h"
#include "ui/level/GUILevelPanel.h"
#include "ui/level/GUILevelUpPopover.h"
#include "ui/markers/OffScreenTarget.h"
#include "ui/taskcard/GUITaskPanel.h"
#include "world/doors/Door.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/population/PrisonersGenerator.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/RegistryRoomController.h"
#include "world/rooms/YardRoomController.h"

namespace {

// The helpers ask the game anew on each call, so a lambda built on them goes on working after
// RestartGame.
class PrisonFlowsTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    TasksController& Tasks() const { return Game().TaskController(); }
    const TasksConfig& Kinds() const { return *Game().tasksConfig; }
    const std::vector<Ref<Prisoner>>& Prisoners() const { return Game().prisonersGenerator->Prisoners(); }
    std::vector<int> Queue() const { return Game().dataProvider->GetRehabilitationPrisonersId(100); }
    int Tickets() const { return Game().dataProvider->RehabilitationResourceData().rehabilitationTickets; }

    // Compares the address of the config, so a kind has to be the very object from Kinds(). Gives
    // the first active task of that kind or null. The pointer is not owning: a test that needs the
    // task after its end must share it.
    PrisonTask* Find(const TaskConfig& kind) const {
        for (const auto& task : Tasks().ActiveTasks()) {
            if (&task->Config() == &kind) return task.get();
        }
        return nullptr;
    }

    // Makes a new player for each call and reads visitsBrit only then, so the flag has to be set
    // before the call. On failure the player's own description tells where he got stuck.
    testing::AssertionResult PlayUntil(const std::function<bool()>& condition, float seconds = 600) {
        Playtest::AutoPlayer player({.runsErrands = visitsBrit});
        if (player.PlayUntil(condition, seconds)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << player.Describe();
    }

    testing::AssertionResult PlayIntoStep(const TaskConfig& kind, int step) {
        // Also true when the task is already past the step, as a short step may come and go
        // between two looks. Step 0 asks for no more than an active task.
        return PlayUntil([&] { return Find(kind) && Find(kind)->CurrentStepIndex() >= step; });
    }

    testing::AssertionResult Complete(const TaskConfig& kind) {
        if (auto appeared = PlayUntil([&] { return Find(kind); }); !appeared) return appeared;
        // The task is shared because it leaves the active list when it ends: looking it up again
        // would then give null or a newer task of the same kind. Waiting for it to appear and
        // waiting for its end have a time limit each.
        const std::shared_ptr<PrisonTask> task = Share(Find(kind));
        return PlayUntil([&] { return task->IsCompleted(); });
    }

    void ExpectPlayGoesOn() {
        int completed = 0;
        // Owns the subscription, which writes to a local. It is declared after the counter and so
        // is destroyed before it.
        const Object listener;
        Tasks().OnTaskCompleted += {&listener, [&] { ++completed; }};
        EXPECT_TRUE(PlayUntil([&] { return completed >= 3; }));
    }

    bool visitsBrit = false;
};

TEST_F(PrisonFlowsTest, NewcomersComeThroughBritAndAreQueuedOnlyOnceAccepted) {
    // The player runs no errands yet, so Brit gets his offer ready and nobody takes it.
    ASSERT_TRUE(PlayUntil([&] { return Game().brit->Interactor().CurrentInteractionData(); }));
    visitsBrit = true;
    ASSERT_TRUE(PlayIntoStep(Kinds().acceptTaskConfig, 0));
    // Switched off again, so that the player takes no further offer and the count of prisoners
    // stays at this one admission.
    visitsBrit = false;
    EXPECT_EQ(Count(Prisoners()), 6);
    RestartGame();
    ASSERT_TRUE(Find(Kinds().acceptTaskConfig));
    // Six prisoners less the two newcomers gives 4. They join the queue only with the end of the
    // accept task, which brings it to 6.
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
    // Shared, because the offer leaves the list once it is taken, and its completion is checked
    // after that.
    const std::shared_ptr<PrisonTask> kept = Share(offer());
    // Its turn on the card.
    Tasks().SetTaskAsFirstRegular(*kept);
    const Label& title = *Game().guiController->HUDView().TaskPanel().titleLabel;
    // The card needs time to turn to another task, so its title is waited for and not read at
    // once.
    EXPECT_TRUE(RunUntil([&] { return title.Text() == kept->Title().Resolve(); })) << title.Text();
    EXPECT_TRUE(britsMarker.IsVisible());

    // Without errands the player goes only where the tasks lead him.
    ASSERT_TRUE(PlayIntoStep(Kinds().acceptTaskConfig, 0));
    EXPECT_TRUE(kept->IsCompleted());
    EXPECT_FALSE(Game().brit->Interactor().CurrentInteractionData());
    EXPECT_FALSE(britsMarker.IsVisible());
}

TEST_F(PrisonFlowsTest, NewcomersPickedOnNewArrivalsStayPickedThroughTheLevelUpThatBritsTalkBrings) {
    const Vec2 usual = Screen::Size();
    // Puts the screen size back at the end of the scope, also when an ASSERT returns early. A
    // shared pointer made with a deleter calls it even for a null pointer, which a unique_ptr
    // would not do.
    const std::shared_ptr<void> restore(nullptr, [usual](void*) { Screen::SetSize(usual.x, usual.y); });
    Screen::SetSize(1024, 768);
    GUIAcceptPopover& arrivals = Game().guiController->AcceptPrisonersPopover();
    GUILevelUpPopover& levelUp = Game().guiController->LevelUpPopover();
    GUIHUDView& hud = Game().guiController->HUDView();
    // A finger rests a few frames on what it touches.
    const auto touch = [&](Vec2 point) {
        Input::Inject::FingerDown(3, point);
        RunFrames(5);
        Input::Inject::FingerUp(3, point);
        RunFrames(2);
    };
    // The returned lambda refers to the scene object itself and not to the parameter, so it may be
    // called after this function has returned. It is true once there is a point at which the
    // element can be pressed.
    const auto pressable = [](const SceneObject& element) {
        return [&element] { return Pointers::PressPoint(element).has_value(); };
    };
    const auto picked = [&] {
        return std::ranges::count_if(arrivals.selectedViews,
                                     [](const GUIAcceptPrisonerView* v) { return v->HaveData(); });
    };

    ASSERT_TRUE(PlayUntil([&] { return Game().brit->Interactor().CurrentInteractionData(); }));
    // Not shared: the reference serves only until the title is compared, before the player goes
    // and takes the offer.
    PrisonTask& offer = *Find(Kinds().acceptOfferTaskConfig);
    Tasks().SetTaskAsFirstRegular(offer);
    const Label& title = *hud.TaskPanel().titleLabel;
    ASSERT_TRUE(RunUntil([&] { return title.Text() == offer.Title().Resolve(); }));
    visitsBrit = true;
    bool isOneTokenShort = false;
    ASSERT_TRUE(PlayUntil([&] {
        // As he talks, so that the tokens that taking the offer pays bring the next level.
        if (Game().dialogueController->IsRunning() && !std::exchange(isOneTokenShort, true)) {
            const LevelData level = Game().dataProvider->GetCurrentLevelData();
            // Brings the player to one token short of the next level: with 20 of 50 he gets 50 -
            // 20 - 1 = 29 and has 49. The tokens paid for the offer then reach the level while New
            // Arrivals is open.
            hud.LevelPanel().TokensReceived(level.levelTokens - level.currentTokens - 1);
        }
        return arrivals.Node().IsActive();
    }));
    visitsBrit = false;
    // Only the slots that are shown count, so this is the number of newcomers who can be picked at
    // once.
    const auto beds = std::ranges::count_if(
        arrivals.selectedViews, [](const GUIAcceptPrisonerView* slot) { return slot->Node().IsActiveSelf(); });
    ASSERT_GE(beds, 1);

    std::vector<Vec2> places;
    for (int i = 0; i < static_cast<int>(beds); ++i) {
        const SceneObject& card = arrivals.unselectedViews[i]->selectButton->Node();
        // A card may still be moving in or be covered, so the touch waits until the card has a
        // point to press.
        ASSERT_TRUE(RunUntil(pressable(card)));
        touch(*Pointers::PressPoint(card));
    }
    ASSERT_EQ(picked(), beds);
    for (const auto* row : {&arrivals.selectedViews, &arrivals.unselectedViews}) {
        for (const GUIAcceptPrisonerView* view : *row) {
            // Remembers where the cards and beds are while they can still be pressed, since the
            // level-up will cover them. Views that offer no point are left out.
            if (const auto point = Pointers::PressPoint(view->selectButton->Node())) places.push_back(*point);
        }
    }

    ASSERT_TRUE(RunUntil([&] { return levelUp.Node().IsActive(); })) << "taking the offer brought no level";
    // Taps meant for the cards and the beds, all but the one on the offer of an advert.
    const auto isOnAdvert = [&](Vec2 point) {
        // Goes up from whatever lies under the point, because a tap may hit a child of the button
        // and still press the button.
        for (const SceneObject* at = Pointers::ObjectAt(point); at; at = at->Parent()) {
            if (at == &levelUp.claim2xButton->Node()) return true;
        }
        return false;
    };
    for (const Vec2& place : places) {
        if (!isOnAdvert(place)) touch(place);
    }
    // The level-up lies on top now, so the number of picked newcomers must be the one from before
    // the taps.
    EXPECT_EQ(picked(), beds) << "a tap reached New Arrivals through the level-up";
    const SceneObject& justClaim = levelUp.claimTransparentButton->Node();
    ASSERT_TRUE(RunUntil(pressable(justClaim)));
    touch(*Pointers::PressPoint(justClaim));
    // Goes on tapping while the level-up closes, when a tap might slip through to the popover
    // below. The index wraps around, so the list must not be empty: with 6 places, tap 7 goes to
    // place 1. A hundred taps are the limit.
    for (int i = 0; levelUp.Node().IsActive() && i < 100; ++i) {
        if (!isOnAdvert(places[i % places.size()])) touch(places[i % places.size()]);
    }
    ASSERT_FALSE(levelUp.Node().IsActive());
    EXPECT_EQ(picked(), beds) << "the newcomers picked were lost";

    ASSERT_TRUE(RunUntil(pressable(arrivals.acceptButton->Node())));
    touch(*Pointers::PressPoint(arrivals.acceptButton->Node()));
    EXPECT_FALSE(arrivals.Node().IsActive());
    ASSERT_TRUE(Find(Kinds().acceptTaskConfig));
    // The task takes along just the newcomers picked, neither fewer nor the whole list of
    // arrivals.
    EXPECT_EQ(Count(dynamic_cast<PrisonersTask&>(*Find(Kinds().acceptTaskConfig)).GetPrisoners()), beds);
}

TEST_F(PrisonFlowsTest, ATaskThatEndsWhileTheCardTurnsToItIsPaidAndLeavesTheCard) {
    // The second task must be a regular one, as it is the one that will be moved to the front of
    // the regular tasks.
    ASSERT_TRUE(PlayUntil([&] {
        return Count(Tasks().ActiveTasks()) >= 2 && Tasks().ActiveTasks()[1]->TaskCategory() == TaskCategory::Regular;
    }));
    const Label& title = *Game().guiController->HUDView().TaskPanel().titleLabel;
    ASSERT_TRUE(RunUntil([&] { return title.Text() == Tasks().HeadTask()->Title().Resolve(); }));
    RunSeconds(2);

    // Shared, because the task is ended below and its title and completion are still needed while
    // it leaves the list.
    const std::shared_ptr<PrisonTask> second = Tasks().ActiveTasks()[1];
    const int money = Game().dataProvider->GetMoneyCount();
    Tasks().SetTaskAsFirstRegular(*second);
    // The old card is out, and the new one on its way in.
    RunSeconds(0.3f);
    // The card shows the new title already, so the task ends in the middle of the turn and not
    // before or after it.
    ASSERT_EQ(title.Text(), second->Title().Resolve());
    second->CompleteTask();
    EXPECT_TRUE(RunUntil([&] { return Game().dataProvider->GetMoneyCount() > money; })) << "its reward is not paid";
    // Compares with whatever task heads the list at that moment, since ending the second one
    // changes the order again.
    EXPECT_TRUE(RunUntil([&] { return title.Text() == Tasks().HeadTask()->Title().Resolve(); })) << title.Text();
}

TEST_F(PrisonFlowsTest, ANewcomerSavedInTheYardAheadOfHisMatesIsStillAdmitted) {
    // A reference into the prisoner's own record, so the change below goes into the save that the
    // restart reads.
    GameDatas::PrisonerData& newcomer = Prisoners().front()->Data();
    newcomer.isAccepted = false;
    const std::string yard = Game().prisonController->YardRoomController().RoomId();
    // Puts only this one in the yard while the other prisoners keep their places, which gives a
    // save with a newcomer away from the registry.
    Game().dataProvider->UpdateProgress(yard, {{newcomer.id, yard, "idle"}});
    Game().dataProvider->SaveData();
    RestartGame();
    EXPECT_TRUE(Find(Kinds().acceptTaskConfig));
}

TEST_F(PrisonFlowsTest, OneWhoFightsHisWayOutOfBedGetsNoNeedToLeaveHisCell) {
    Prisoner& sleeper = *Prisoners().front();
    // Makes sure that he could be given the need before the fight; otherwise the empty list below
    // would prove nothing.
    ASSERT_TRUE(Contains(sleeper.GetAvailableNeeds(), NeedsTypes::LeftCell));
    // The fight begins while he is still in bed. Without his needs being withheld he could be told
    // to leave a cell that he is already fighting his way out of.
    sleeper.BehaviorController().StartCombatBehavior({&Prisoners().back()->CombatController()});
    EXPECT_TRUE(sleeper.GetAvailableNeeds().empty());
}

TEST_F(PrisonFlowsTest, ARehabilitationDoesNotStartWithItsDoorFallingShut) {
    Door& door = dynamic_cast<Rehabilitation::RehabilitationObject&>(*Game().rehabilitationObjects.front()).Door();
    door.Open();
    // A fifth of a second after opening, the door is sent back, so it is still on the move when
    // the ticket arrives.
    RunSeconds(0.2f);
    door.Close();
    Game().AddRehabTicket();
    RunSeconds(3);
    ASSERT_TRUE(Find(Kinds().rehabilitationTaskConfig));
    // The task exists but is still at its first step after three seconds: a door that falls shut
    // by itself must not count as the player closing it.
    EXPECT_EQ(Find(Kinds().rehabilitationTaskConfig)->CurrentStepIndex(), 0);
}

TEST_F(PrisonFlowsTest, ARehabilitationStartsOverAfterARestartAndNeedsGoOnAfterIt) {
    // The first task has to be out of the way before a rehabilitation can run its course.
    ASSERT_TRUE(Complete(Kinds().releaseFromCellsTaskConfig));
    Game().AddRehabTicket();
    ASSERT_TRUE(PlayIntoStep(Kinds().rehabilitationTaskConfig, 2));
    RestartGame();
    ASSERT_TRUE(Find(Kinds().rehabilitationTaskConfig));
    // The steps done are not kept: the task was at step 2 before the restart and begins again at
    // 0, so it can be played to its end with everybody in place.
    EXPECT_EQ(Find(Kinds().rehabilitationTaskConfig)->CurrentStepIndex(), 0);

    ASSERT_TRUE(Complete(Kinds().rehabilitationTaskConfig));
    // The ticket survived the restart and is spent only now, by the completed task.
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
    // A copy of the list, taken once, so that the same prisoners are watched through the whole
    // walk.
    const std::vector<Ref<Prisoner>> listed = dynamic_cast<PrisonersTask&>(*task).GetPrisoners();
    const auto& meetingRoom =
        dynamic_cast<Rehabilitation::RehabilitationObject&>(*Game().rehabilitationObjects.front());
    const auto isSeated = [](const Prisoner* prisoner) {
        return prisoner->AnimatorController().CurrentTrigger() == PrisonerAnimatorTrigger::SitingInBench;
    };
    // Gives the card and the markers time to follow the step that has just begun.
    RunFrames(2);
    int seconds = 0;
    // Each round is one second of the walk, as the last part of the loop runs the game on; this
    // also holds for rounds that end with continue.
    for (; task->CurrentStepIndex() == 1; ++seconds, RunSeconds(1)) {
        ASSERT_EQ(task->OffScreenTargets().size(), 1u) << "after " << seconds << " s";
        const OffScreenTarget* marker = task->OffScreenTargets().front();
        ASSERT_TRUE(marker);
        // The step lasts only as long as somebody is still on his way, so with all of them seated
        // it must be over.
        EXPECT_FALSE(std::ranges::all_of(listed, isSeated));
        ASSERT_LT(seconds, 120);
        if (const PrisonTask* head = Tasks().HeadTask(); head != task.get()) {
            // A fight that breaks out meanwhile heads the card, which then marks the fight's prisoners instead.
            ASSERT_TRUE(dynamic_cast<const FightTask*>(head)) << "after " << seconds << " s";
            if (const auto* bullying = dynamic_cast<const StopBullingTask*>(head)) {
                for (const Prisoner* aggressor : bullying->Aggressors()) {
                    // With a fight at the head its aggressors carry the markers, so only these are
                    // checked in this round.
                    EXPECT_TRUE(aggressor->Interactor().CombatTargetOffScreenTarget()->IsVisible())
                        << "after " << seconds << " s";
                }
            }
            continue;
        }
        ASSERT_TRUE(marker->IsVisible()) << "after " << seconds << " s";
        // A door in somebody's way, or else the one that they are brought to.
        const bool isClosedDoor = std::ranges::any_of(Scene::FindAll<Door>(), [&](const Door* door) {
            // Takes any closed door whose marker is the one shown. The door to the meeting room is
            // accepted even when open, as it is where the walk ends.
            return !door->IsOpen() && door->OffScreenTarget() == marker;
        });
        EXPECT_TRUE(isClosedDoor || marker == meetingRoom.Door().OffScreenTarget()) << marker->Node().Path();
    }
    // Guards against a loop that ended at once and so checked next to nothing.
    EXPECT_GT(seconds, 3);
}

TEST_F(PrisonFlowsTest, SeatedPrisonersNodAfterEveryConfirmedMiniGame) {
    ASSERT_TRUE(Complete(Kinds().releaseFromCellsTaskConfig));
    Game().AddRehabTicket();
    ASSERT_TRUE(PlayIntoStep(Kinds().rehabilitationTaskConfig, 2));
    const std::vector<Ref<Prisoner>> seated =
        dynamic_cast<PrisonersTask&>(*Find(Kinds().rehabilitationTaskConfig)).GetPrisoners();
    // Nods are counted from the clip that plays, so everybody has to be sitting before the first
    // confirmation.
    ASSERT_TRUE(RunUntil([&] {
        return std::ranges::all_of(seated, [](const Prisoner* each) {
            return each->AnimatorController().CurrentTrigger() == PrisonerAnimatorTrigger::SitingInBench;
        });
    }));

    Game().RehabilitationController().NotifyMiniGameCompleteConfirmed();
    // The second confirmation comes a tenth of a second later, well before the nods of the first
    // can be over.
    RunSeconds(0.1f);
    Game().RehabilitationController().NotifyMiniGameCompleteConfirmed();
    // Two nods each, whatever their delays: neither merges into the other, nor cuts the other short.
    std::vector<int> nods(seated.size());
    std::vector<int> cutShort(seated.size());
    // A time of 1 stands for not nodding, so the first nod shows as a fall from 1.
    std::vector<float> clipTimes(seated.size(), 1);
    for (int frame = 0; frame < 5 * 60; ++frame) {
        RunFrames();
        for (std::size_t index = 0; index < seated.size(); ++index) {
            const PrisonerAnimatorController& animator = seated[index]->AnimatorController();
            // The clip's own time while he nods, otherwise 1. A nod interrupted by another
            // animation therefore goes up to 1 and is not taken for a new one.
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
    // Keeps the number and not the prisoner, as the restarts make the prisoners anew and he is
    // gone after his release.
    const int id = Prisoners().front()->ID();
    // With the highest score in the save, the restart finds him due for release and must leave him
    // out of the queue.
    Prisoners().front()->Data().rehabilitation = Game().dataProvider->MaxRehabilitationScore();
    Game().dataProvider->SaveData();
    RestartGame();
    EXPECT_FALSE(Contains(Queue(), id));

    // Restarts a second time with the release under way, when he has already left his cell.
    ASSERT_TRUE(PlayIntoStep(Kinds().releaseTaskConfig, 1));
    RestartGame();
    EXPECT_FALSE(Find(Kinds().acceptTaskConfig)) << "he was saved in the registry, but is no newcomer";
    ASSERT_TRUE(Complete(Kinds().releaseTaskConfig));
    EXPECT_EQ(Game().dataProvider->GetPrisonersReleased(), 1);
    EXPECT_FALSE(Contains(Queue(), id));
}

TEST_F(PrisonFlowsTest, AFightBreaksOutByItselfAndIsGoneAfterARestart) {
    // Looks for both kinds of fight, since either may break out first. It asks the game on each
    // call and so can be used again after the restart.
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
        // Made after the base has started the game, as it works with that game's controller and
        // factory. It is the tests' own service, so they can start and cancel fights through it at
        // will.
        service = Make<FightTaskService>(Tasks(), Tasks().TaskFactory(), *Game().fightGenerationConfig, 10);
    }

    TasksController& Tasks() const { return Game().TaskController(); }
    bool IsFightShown() const {
        // There may be no head task at all, which counts as no fight shown.
        return Tasks().HeadTask() && Tasks().HeadTask()->TaskCategory() == TaskCategory::Fighting;
    }

    // A failed ASSERT here ends only this helper and not the test that calls it, so the tests wait
    // for the fight themselves with an ASSERT of their own.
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
        // The service lets go of its task when the fight is over, so an empty current task is the
        // sign for the end throughout these tests.
        ASSERT_TRUE(player.PlayUntil([&] { return !service->CurrentTask(); }, 120)) << player.Describe();
        // Knocked out or freed, the first inmate must be back to his regular behaviour before the
        // next kind of fight needs him.
        ASSERT_TRUE(RunUntil(
            [&] { return Inmate(0).BehaviorController().CurrentBehavior() == PrisonerBehavior::Regular; }, 15));
    }
    // One for the duel and one for the bullying: both were stopped by the player and count as
    // completed, not as cancelled.
    EXPECT_EQ(stopped, 2);
}

// The fighters' markers are lit by the fight itself, not by the card's step: the way to them is lit all the same, and
// they carry the card's icon.
TEST_F(FightsTest, FromAnotherRoomTheWayToTheFightIsLit) {
    Door& registry = Game().prisonController->RegistryRoomController().Door();
    OffScreenTarget& registryLock = *registry.OffScreenTarget();
    for (const FightTaskType type : EnumValues<FightTaskType>()) {
        Provoke(type);
        ASSERT_TRUE(RunUntil([&] { return IsFightShown(); }, 15)) << EnumName(type);
        const Sprite icon = Tasks().HeadTask()->Icon();
        // With this door shut between the player and the yard, the way to the fight leads through
        // it, so its marker is the one that must light up.
        registry.Close();
        PutPlayerAt({-20, 0, -4});
        // The way is not worked out in the same frame, so the markers get a second and a half to
        // follow the move.
        RunSeconds(1.5f);
        EXPECT_TRUE(registryLock.IsVisible()) << EnumName(type);
        EXPECT_EQ(registryLock.CardIcon(), icon) << EnumName(type);
        std::vector<Prisoner*> marked;
        for (Prisoner* prisoner : Game().prisonersGenerator->Prisoners()) {
            const OffScreenTarget& marker = *prisoner->Interactor().CombatTargetOffScreenTarget();
            // Only lit markers are compared. The list of the marked must then not be empty, or the
            // check of the icons would have passed without looking at one.
            if (!marker.IsVisible()) continue;
            marked.push_back(prisoner);
            EXPECT_EQ(marker.CardIcon(), icon) << EnumName(type) << ": " << prisoner->Name().Resolve();
        }
        ASSERT_FALSE(marked.empty()) << EnumName(type);

        // Knocked out, the fighters are marked no more, and neither is the way.
        for (Prisoner* fighter : marked) {
            // A blow of exactly his current health knocks him out in one hit, whatever he has lost
            // to the other fighters by then.
            fighter->CombatController().TakeHit(fighter->Node(), fighter->CombatController().CurrentHealth(),
                                                AttackType::Slap, *Game().combatController);
        }
        ASSERT_TRUE(RunUntil([&] { return !service->CurrentTask(); }, 5)) << EnumName(type);
        RunSeconds(1.5f);
        EXPECT_FALSE(registryLock.IsVisible()) << EnumName(type);
        registry.Open();
        PutPlayerAt({0, 0, -2});
        // The next kind of fight needs prisoners who are free, so the round ends only when nobody
        // is in combat any more.
        ASSERT_TRUE(RunUntil(
            [&] {
                return std::ranges::none_of(Game().prisonersGenerator->Prisoners(),
                                            [](const Prisoner* each) { return each->Interactor().IsInCombat(); });
            },
            15));
    }
}

// A fight that fails, its target knocked out, leaves no marker lit and none with the card's icon. While a bully is
// still up after another was knocked out, the way is lit to him.
TEST_F(FightsTest, AFightThatFailsLeavesNoMarkerWithTheCardsIcon) {
    Door& registry = Game().prisonController->RegistryRoomController().Door();
    OffScreenTarget& registryLock = *registry.OffScreenTarget();
    const auto knockOut = [&](Prisoner& prisoner) {
        prisoner.CombatController().TakeHit(prisoner.Node(), prisoner.CombatController().CurrentHealth(),
                                            AttackType::Slap, *Game().combatController);
    };
    for (const FightTaskType type : EnumValues<FightTaskType>()) {
        Provoke(type);
        // The service deals in tasks of its own interface; the adapter gives back the game's task
        // that it wraps, which knows the fighters.
        const FightTask& fight = *dynamic_cast<const FightTaskAdapter&>(*service->CurrentTask()).WrappedTask();
        // Copied while the fight still exists, because they are checked after its end, when the
        // task may be gone.
        const std::vector<Ref<Prisoner>> fighters = fight.Fighters();
        ASSERT_TRUE(RunUntil([&] { return IsFightShown(); }, 15)) << EnumName(type);
        registry.Close();
        PutPlayerAt({-20, 0, -4});
        RunSeconds(1.5f);
        ASSERT_TRUE(registryLock.IsVisible()) << EnumName(type);
        std::vector<Prisoner*> marked;
        for (Prisoner* prisoner : Game().prisonersGenerator->Prisoners()) {
            if (prisoner->Interactor().CombatTargetOffScreenTarget()->IsVisible()) marked.push_back(prisoner);
        }
        ASSERT_FALSE(marked.empty()) << EnumName(type);
        if (type == FightTaskType::Bulling) {
            // At least two must be marked: one is knocked out next, and another has to be left for
            // the way to lead to.
            ASSERT_GT(marked.size(), 1u);
            knockOut(*marked.front());
            RunSeconds(1.5f);
            EXPECT_TRUE(registryLock.IsVisible()) << EnumName(type) << ": the way to the other bullies";
        }

        // The last in the list of fighters is the one whose knockout makes the fight fail, in a
        // bullying the target.
        knockOut(*fighters.back());
        ASSERT_TRUE(RunUntil([&] { return !service->CurrentTask(); }, 5)) << EnumName(type);
        RunSeconds(1.5f);
        EXPECT_FALSE(registryLock.IsVisible()) << EnumName(type);
        for (const Ref<Prisoner>& fighter : fighters) {
            const OffScreenTarget& marker = *fighter->Interactor().CombatTargetOffScreenTarget();
            // Goes through all the fighters and not just those once marked, so that a marker lit
            // late by the failure would be found as well.
            EXPECT_FALSE(marker.IsVisible()) << EnumName(type) << ": " << fighter->Name().Resolve();
            // A marker that is dark but keeps the icon would show it again the next time it is lit
            // for some other reason.
            EXPECT_FALSE(marker.CardIcon()) << EnumName(type) << ": " << fighter->Name().Resolve();
        }
        registry.Open();
        PutPlayerAt({0, 0, -2});
        ASSERT_TRUE(RunUntil([&] { return !IsAnybodyFighting(); }, 30)) << EnumName(type);
    }
}

TEST_F(FightsTest, ABullyKnockedOutBeforeTheFirstBlowIsNotWaitedFor) {
    int stopped = 0;
    service->OnTaskCompleted += {this, [&] { ++stopped; }};
    Provoke(FightTaskType::Bulling);
    const auto& bullying = dynamic_cast<const StopBullingTask&>(
        *dynamic_cast<const FightTaskAdapter&>(*service->CurrentTask()).WrappedTask());
    const std::vector<Ref<Prisoner>> aggressors = bullying.Aggressors();
    const auto knockOut = [&](Prisoner& aggressor) {
        aggressor.CombatController().TakeHit(aggressor.Node(), aggressor.CombatController().CurrentHealth(),
                                             AttackType::Slap, *Game().combatController);
    };
    // The first is knocked out while the others still close in on the target.
    knockOut(*aggressors.front());
    // The defeat has to be there at once, since the fight has not begun and the others are still
    // walking.
    ASSERT_TRUE(aggressors.front()->CombatController().IsDefeated());
    ASSERT_TRUE(RunUntil([&] { return IsFightShown(); }, 15));
    EXPECT_FALSE(aggressors.front()->Interactor().CombatTargetOffScreenTarget()->IsVisible());

    // Starts at 1, as the first is down already. Each of the others must be marked before he is
    // knocked out in turn.
    for (std::size_t each = 1; each < aggressors.size(); ++each) {
        EXPECT_TRUE(aggressors[each]->Interactor().CombatTargetOffScreenTarget()->IsVisible());
        knockOut(*aggressors[each]);
    }
    ASSERT_TRUE(RunUntil([&] { return !service->CurrentTask(); }, 5)) << "it waits for him who was down already";
    // One completion, although one of the aggressors went down before the fight had properly
    // begun.
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(IsFightShown());
}

TEST_F(FightsTest, ABullyingIsCalledOffAfterItsAggressorsWereKnockedOutAndReleased) {
    Provoke(FightTaskType::Bulling);
    const auto& bullying = dynamic_cast<const StopBullingTask&>(
        *dynamic_cast<const FightTaskAdapter&>(*service->CurrentTask()).WrappedTask());
    // These references turn empty when a prisoner is destroyed, so the test can hold them past his
    // release and ask whether he is still there.
    const std::vector<Ref<Prisoner>> aggressors = bullying.Aggressors();
    const Ref<Prisoner> target = bullying.Target();
    // Every one of them goes down before the first blow, so the bullying never begins.
    for (Prisoner* aggressor : aggressors) {
        aggressor->CombatController().TakeHit(aggressor->Node(), aggressor->CombatController().CurrentHealth(),
                                              AttackType::Slap, *Game().combatController);
    }
    ASSERT_TRUE(RunUntil(
        [&] {
            // Waits until those knocked out have left their combat behaviour. Only then is one of
            // them released, while the bullying itself is still pending.
            return std::ranges::none_of(aggressors, [](const Prisoner* each) {
                return each->BehaviorController().CurrentBehavior() == PrisonerBehavior::Combat;
            });
        },
        30));
    ASSERT_FALSE(IsFightShown());
    // One of them is released and gone before the target walks away, which calls the bullying off.
    PrisonersGenerator& prisoners = *Game().prisonersGenerator;
    // He is first taken off the list of prisoners and then destroyed. The two frames that follow
    // let the destruction take effect, and the reference must then be empty.
    prisoners.RemovePrisoner(*aggressors.front());
    prisoners.DestroyPrisoner(*aggressors.front());
    RunFrames(2);
    ASSERT_FALSE(aggressors.front());

    // Calling off goes through the aggressors and meets the one who is gone; it must pass over him
    // and still release the target.
    EXPECT_NO_THROW(service->CancelCurrentTask());
    EXPECT_FALSE(service->CurrentTask());
    // Time for a fight that was only delayed to show up after all.
    RunSeconds(3);
    EXPECT_FALSE(IsFightShown() || IsAnybodyFighting());
    ASSERT_TRUE(target);
    EXPECT_EQ(target->BehaviorController().CurrentBehavior(), PrisonerBehavior::Regular);
}

TEST_F(FightsTest, WhenABullyingIsStoppedNobodyFightsThePlayerAnyMore) {
    // One aggressor, one target, and a bystander whom the player struck in the crush.
    ASSERT_TRUE(service->GenerateCombatTask(UnitsOf<ICombatUnit>(std::vector<Ref<Prisoner>>{&Inmate(0), &Inmate(1)}),
                                            FightTaskType::Bulling));
    ASSERT_TRUE(RunUntil([&] { return IsFightShown(); }, 15));
    const auto& bullying = dynamic_cast<const StopBullingTask&>(
        *dynamic_cast<const FightTaskAdapter&>(*service->CurrentTask()).WrappedTask());
    PlayerCombatController& player = *Game().combatController;
    Prisoner& bystander = Inmate(2);
    PutPlayerAt(bystander.Node().Position() + Vec3(0, 0, 0.9f));
    // A blow of 1 is enough to draw him into a fight with the player and leaves him standing.
    bystander.CombatController().TakeHit(bystander.Node(), 1, AttackType::Slap, player);
    ASSERT_TRUE(bystander.Interactor().IsInCombat());

    for (Prisoner* aggressor : bullying.Aggressors()) {
        aggressor->CombatController().TakeHit(aggressor->Node(), aggressor->CombatController().CurrentHealth(),
                                              AttackType::Slap, player);
    }
    ASSERT_TRUE(RunUntil([&] { return !service->CurrentTask(); }, 5));
    EXPECT_FALSE(player.HasEnemies());
    // He who no longer counts as an enemy must not go on hitting him, nor knock him out.
    const int health = player.CurrentHealth();
    RunSeconds(10);
    EXPECT_FALSE(bystander.Interactor().IsInCombat());
    EXPECT_FALSE(player.IsDefeat());
    EXPECT_GE(player.CurrentHealth(), health);
}

TEST_F(FightsTest, OverTheCoweringTargetTheAimFindsTheAggressorBehindHim) {
    // The others out of the way.
    for (std::size_t other = 2; other < Game().prisonersGenerator->GetAcceptedPrisoners().size(); ++other)
        Stand(Inmate(static_cast<int>(other)), {static_cast<float>(other) * 2, 0, 8});
    ASSERT_TRUE(service->GenerateCombatTask(UnitsOf<ICombatUnit>(std::vector<Ref<Prisoner>>{&Inmate(0), &Inmate(1)}),
                                            FightTaskType::Bulling));
    ASSERT_TRUE(RunUntil([&] { return IsFightShown(); }, 15));
    RunSeconds(2);
    const auto& bullying = dynamic_cast<const StopBullingTask&>(
        *dynamic_cast<const FightTaskAdapter&>(*service->CurrentTask()).WrappedTask());
    const Prisoner& target = bullying.Target();
    const Prisoner& aggressor = *bullying.Aggressors().front();
    PlayerObjectsInteractor& hands = *Game().objectsInteractor;
    hands.OnFight();
    // Changing to the fight takes the hands a moment, and the aim is tested only when they can be
    // used.
    ASSERT_TRUE(RunUntil([&] { return hands.CanUseHands(); }));
    FirstPersonController& player = *Game().player;
    // Puts the player on the line through both, behind the target as seen from the aggressor, and
    // turns him towards them. With the aggressor at x = 0, the target at x = 1 and 0.9 metres, he
    // stands at x = 1.9 and looks along -x. Gives the prisoner aimed at, or null when the
    // crosshair finds something else or nothing.
    const auto aimedFrom = [&](float metresBehindTarget, Vec3 at) -> const Prisoner* {
        const Vec3 away = glm::normalize(Math::Flat(target.Node().Position() - aggressor.Node().Position()));
        player.SetPosition(target.Node().Position() + away * metresBehindTarget);
        player.SetYaw(Math::YawOf(-away));
        player.SetPitch(player.PitchTowards(at));
        // The object under the crosshair is worked out as the game runs, so the new position needs
        // a few frames.
        RunFrames(2);
        const auto* aimed = dynamic_cast<const PrisonerInteractor*>(hands.CurrentObject());
        return aimed ? &aimed->Prisoner() : nullptr;
    };
    // The same line is aimed along twice: high, where the aggressor stands out above the cowering
    // target, and low, where the target is in the way.
    EXPECT_EQ(aimedFrom(0.9f, aggressor.Node().Position() + Vec3(0, 1.5f, 0)), &aggressor) << "over his head";
    EXPECT_EQ(aimedFrom(2, target.Node().Position() + Vec3(0, 0.5f, 0)), &target) << "at him, down on the floor";
}

// Whoever of a bullying is released and gone before it is over, a bully before the first blow or the target, the
// others' fight goes on to its end, and calling it off touches nobody who is gone.
TEST_F(FightsTest, ABullyingGoesOnOrIsCalledOffWhenOneOfItsPrisonersIsGone) {
    for (const bool isTargetGone : {false, true}) {
        SCOPED_TRACE(isTargetGone ? "the target is gone" : "a bully is gone");
        Provoke(FightTaskType::Bulling);
        const auto& bullying = dynamic_cast<const StopBullingTask&>(
            *dynamic_cast<const FightTaskAdapter&>(*service->CurrentTask()).WrappedTask());
        const std::vector<Ref<Prisoner>> aggressors = bullying.Aggressors();
        // If a bully goes, another has to be left to carry on the fight. If the target goes, a
        // single aggressor will do.
        ASSERT_GE(aggressors.size(), isTargetGone ? 1u : 2u);
        const Ref<Prisoner> target = &bullying.Target();
        const auto knockOut = [&](Prisoner& aggressor) {
            aggressor.CombatController().TakeHit(aggressor.Node(), aggressor.CombatController().CurrentHealth(),
                                                 AttackType::Slap, *Game().combatController);
        };
        PrisonersGenerator& prisoners = *Game().prisonersGenerator;
        Prisoner& gone = isTargetGone ? *target : *aggressors.front();
        if (!isTargetGone) {
            // He is knocked out before the first blow and then removed, so the fight has to forget
            // one who was down and is now gone.
            knockOut(gone);
            RunSeconds(1);
        }
        prisoners.RemovePrisoner(gone);
        prisoners.DestroyPrisoner(gone);
        RunFrames(2);
        if (isTargetGone) {
            ASSERT_FALSE(target);
            // Without its target the bullying is called off by hand, which must not touch the
            // prisoner who no longer exists.
            EXPECT_NO_THROW(service->CancelCurrentTask());
        } else {
            ASSERT_FALSE(aggressors.front());
            ASSERT_TRUE(RunUntil([&] { return IsFightShown(); }, 15));
            for (const Ref<Prisoner>& aggressor : aggressors) {
                // The first aggressor is gone and his reference empty, so only those left are
                // knocked out, which ends the fight.
                if (aggressor) knockOut(*aggressor);
            }
        }
        ASSERT_TRUE(RunUntil([&] { return !service->CurrentTask() && !IsFightShown(); }, 10));
        EXPECT_TRUE(RunUntil(
            [&] {
                return !IsAnybodyFighting() && std::ranges::none_of(aggressors, [](const Ref<Prisoner>& each) {
                    // A prisoner who is gone counts as not fighting; the check of the reference
                    // comes first, so he is not asked.
                    return each && each->BehaviorController().CurrentBehavior() == PrisonerBehavior::Combat;
                });
            },
            20));
    }
}

TEST_F(FightsTest, AFightThatIsCalledOffIsNeverShown) {
    for (const FightTaskType type : EnumValues<FightTaskType>()) {
        Provoke(type);
        // The fight is cancelled while it still waits for its delay or its first blow. The seconds
        // that follow would let it appear if something of it were left.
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
        // Takes the last one found in combat; either fighter of the duel will do.
        if (each->Interactor().IsInCombat()) fighter = each;
    }
    PlayerObjectsInteractor& hands = *Game().objectsInteractor;
    hands.OnFight();
    ASSERT_TRUE(RunUntil([&] { return hands.CanUseHands(); }));
    // Read only when the hands are ready, so that it is the damage of the weapon they now hold.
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
        // Compares the objects by identity: the crosshair must have found this very fighter, as
        // his opponent may stand close by.
        ASSERT_EQ(AsObject(hands.CurrentObject()), &fighter->Interactor());
        EXPECT_EQ(view.objectTitle->Text(), fighter->Data().name.Resolve());
        EXPECT_TRUE(view.combatTargetCross->IsActive());
        const int health = fighter->combatController->CurrentHealth();
        hands.OnAction();
        ASSERT_TRUE(RunUntil([&] { return hands.CanUseHands(); }));
        // At most, not exactly: his opponent may hit him in the meantime too. Health ends at 0, so
        // with 5 left and a damage of 20 the limit is 0 and not -15.
        EXPECT_LE(fighter->combatController->CurrentHealth(), std::max(0, health - damage)) << "strike " << strike;
    }

    // Further off he is still named, but the crosshair no longer promises a blow.
    const Vec3 at = fighter->Node().Position();
    // Moves back along the same line to 2.8 metres, where he can still be named but not be
    // reached.
    player.SetPosition(at + glm::normalize(Math::Flat(player.Node().Position() - at)) * 2.8f);
    RunFrames(2);
    EXPECT_EQ(AsObject(hands.CurrentObject()), &fighter->Interactor());
    EXPECT_FALSE(view.combatTargetCross->IsActive());
    EXPECT_TRUE(view.combatCross->IsActive());
}

/// In the finished prison, where the walks are longest.
class FightLengthTest : public YardTest {
protected:
    void SetUp() override {
        StartGame();
        DataProvider& data = *Game().dataProvider;
        for (const BuildingConfig* building : data.CurrentPrisonData().AllBuildings()) {
            // The money is set to the price of each building just before it is built, so the order
            // of the list and the rewards do not matter.
            data.SetMoney(building->price);
            if (!data.IsBuilt(*building)) data.Build(*building);
        }
        // The restart loads the prison with everything built, and the prisoners are gathered only
        // in this new game.
        RestartGame();
        GatherInTheYard();
    }

    /// Seconds at a walk, every door open on the way, from the farthest place where the player can stand to a place
    /// where those who idle may come to blows.
    float LongestWalkToAFight() {
        for (Door* door : Scene::FindAll<Door>()) door->Open();
        // Gives the doors time to swing open, as one still in the way could lengthen or block a
        // path.
        RunSeconds(3);
        std::vector<Vec3> fights;
        // The places of a fight are where prisoners idle: the points they stand at and the seats
        // on the benches.
        for (const PrisonerIdleStateContext* room : Scene::FindAll<PrisonerIdleStateContext>()) {
            for (const StandingPoint* point : room->points) fights.push_back(point->Node().Position());
            for (const SceneObject* seat : room->benchesSeats) fights.push_back(seat->Position());
        }
        namespace Plan = Content::FloorPlan;
        std::vector<Bounds> areas{Plan::Yard.Box()};
        for (const Plan::Room* room : Plan::WalledRooms) areas.push_back(room->Box());
        // The cells, on either side of the hall.
        const float cellsEnd = Plan::Hall.south + Plan::CellRowLength;
        // The cells are no rooms of the plan, so each row is added as one strip: as wide as a cell
        // is deep, and as long as the row from the south end of the hall.
        areas.push_back({{Plan::Hall.west - Plan::CellDepth, 0, Plan::Hall.south}, {Plan::Hall.west, 1, cellsEnd}});
        areas.push_back({{Plan::Hall.east, 0, Plan::Hall.south}, {Plan::Hall.east + Plan::CellDepth, 1, cellsEnd}});
        std::vector<Vec3> anywhere;
        for (const Bounds& area : areas) {
            // A grid that begins half a metre inside the area and goes on in steps of 1.5: an area
            // from 0 to 4 gives 0.5, 2 and 3.5.
            for (float x = area.min.x + 0.5f; x < area.max.x; x += 1.5f) {
                for (float z = area.min.z + 0.5f; z < area.max.z; z += 1.5f) {
                    const auto standing = NavMesh::SamplePosition({x, 0, z}, 0.2f);
                    // The sample may have been moved to the nearest walkable ground, even past the
                    // edge of the area, so it is checked again. Its height is set to 0, as only
                    // its place on the plan counts.
                    if (standing && area.Contains({standing->x, 0, standing->z})) anywhere.push_back(*standing);
                }
            }
        }
        // Without enough places on both sides the longest walk would come out too short, down to
        // 0, and the test built on it would pass for nothing.
        EXPECT_GT(Count(fights), 10);
        EXPECT_GT(Count(anywhere), 300);
        float longest = 0;
        for (const Vec3& to : fights) {
            for (const Vec3& from : anywhere) {
                const NavPath path = NavMesh::CalculatePath(from, to);
                // A path that does not get all the way is left out, since its length would say
                // nothing about the walk.
                if (path.IsComplete()) longest = std::max(longest, path.Length());
            }
        }
        // Metres over metres per second: 60 metres at a speed of 3 would make 20 seconds.
        return longest / Game().player->walkSpeed;
    }

    bool IsFightShown() const {
        const TasksController& tasks = Game().TaskController();
        return tasks.HeadTask() && tasks.HeadTask()->TaskCategory() == TaskCategory::Fighting;
    }
};

// Left alone, a fight ends when somebody is knocked out. Until then the player has to be able to get there from
// wherever he is when it breaks out, and have some time left to break it up.
TEST_F(FightLengthTest, AFightLeftAloneLastsLongerThanTheWalkToItFromAnywhere) {
    constexpr float TimeToStopIt = 20;
    // Measured before the first fight, as it opens the doors and the fights need them to be no
    // hindrance either.
    const float walk = LongestWalkToAFight();
    const auto service = Make<FightTaskService>(Game().TaskController(), Game().TaskController().TaskFactory(),
                                                *Game().fightGenerationConfig, 10);
    const auto prisoners = Game().prisonersGenerator->GetAcceptedPrisoners();
    // With fewer than four there could be no bullying of three aggressors and a target, and that
    // size would go untested.
    ASSERT_GE(Count(prisoners), 4) << "a bullying can have three aggressors";
    std::map<std::string, float> shortest;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        for (const FightTaskType type : EnumValues<FightTaskType>()) {
            // Each fight begins whole, as a first one would.
            for (Prisoner* prisoner : prisoners) prisoner->CombatController().UpdateHealth(100);
            // Seeds 900001 to 900008 make the fights repeatable, and the same seed serves each
            // kind, so a failure can be run again just as it was.
            Random::Seed(900000 + seed);
            ASSERT_TRUE(service->GenerateCombatTask(UnitsOf<ICombatUnit>(prisoners), type));
            ASSERT_TRUE(RunUntil([&] { return IsFightShown(); }, 15)) << EnumName(type);
            const auto* task = dynamic_cast<const FightTask*>(Game().TaskController().HeadTask());
            ASSERT_TRUE(task);
            // The key holds the type and the number of fighters, so that bullyings of different
            // sizes are measured apart; larger ones may end sooner.
            const std::string kind = std::string(EnumName(type)) + " of " + std::to_string(Count(task->Fighters()));
            // Counted from the moment the fight is shown, since that is when the player learns of
            // it and can set out.
            const double shownAt = Time::Now();
            ASSERT_TRUE(RunUntil([&] { return !service->CurrentTask(); }, 900)) << kind;
            // The difference is taken in double and only then narrowed, so that a long running
            // time costs no precision.
            const auto length = static_cast<float>(Time::Now() - shownAt);
            // The right side is evaluated first, so contains still tells whether the kind is new.
            // Without that check a new entry would begin at 0, and the smallest length would stay
            // 0.
            shortest[kind] = shortest.contains(kind) ? std::min(shortest[kind], length) : length;
            // All must be back to regular behaviour, those knocked out included, or the next fight
            // would lack fighters.
            ASSERT_TRUE(RunUntil(
                [&] {
                    return std::ranges::all_of(prisoners, [](const Prisoner* each) {
                        return each->BehaviorController().CurrentBehavior() == PrisonerBehavior::Regular;
                    });
                },
                30));
        }
    }
    for (const auto& [kind, length] : shortest) {
        std::cout << kind << ": at least " << length << " s, the walk " << walk << " s\n";
        // Only the shortest fight of each kind has to pass: with a walk of 30 seconds it must last
        // at least 50.
        EXPECT_GE(length, walk + TimeToStopIt) << kind;
    }
}

} // namespace
