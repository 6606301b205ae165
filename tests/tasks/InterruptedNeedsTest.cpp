/*
 * Plays a need up to a chosen moment, breaks in with a fight, a rehabilitation, a release, a wrong
 * object or a lack of places, and checks what becomes of the task, the prisoner and what he holds.
 * StartWith sets up the subject and his task, Play lets the automatic player work until a
 * condition holds, and RunUntil and RunSeconds merely run frames. Waits that lead up to a moment
 * are ASSERTs, because the checks after them mean nothing if it was not reached.
 */
#include <vector>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/behavior/PrisonerRegularAction.h"
#include "characters/body/PrisonerAnimatorController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/animation/PrisonerAnimatorTrigger.h"
#include "foundation/data/DataProvider.h"
#include "needs/bindings/PrisonTaskAdapter.h"
#include "needs/bindings/PrisonTaskFactory.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/canvas/Label.h"
#include "platform/core/Make.h"
#include "platform/core/NamedEnum.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "player/combat/PlayerCombatController.h"
#include "player/devices/DiscDevice.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/Book.h"
#include "player/objects/Supplies.h"
#include "player/objects/Tray.h"
#include "tasks/controller/TasksController.h"
#include "tasks/media/InsertDiscStep.h"
#include "tasks/model/GetPickableObjectStep.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/transit/TransitionStep.h"
#include "tests/playtest/player/PlayRecord.h"
#include "tests/tasks/NeedScene.h"
#include "ui/GUIController.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/markers/OffScreenTarget.h"
#include "ui/taskcard/GUITaskPanel.h"
#include "world/cells/Cell.h"
#include "world/doors/Door.h"
#include "world/doors/Locker.h"
#include "world/facilities/PunchingBagsCourt.h"
#include "world/furniture/ShowerCabin.h"
#include "world/inventory/InventoryController.h"
#include "world/inventory/Shelf.h"
#include "world/kitchen/KitchenWindow.h"
#include "world/kitchen/KitchenWindowsController.h"
#include "world/kitchen/Table.h"
#include "world/kitchen/TraysController.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/places/QueueController.h"
#include "world/population/PrisonersGenerator.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/ShowerRoomController.h"
#include "world/rooms/YardRoomController.h"

namespace {

using Status = PrisonersTaskStepStatus;
using Trigger = PrisonerAnimatorTrigger;

class InterruptedNeedsTest : public NeedScene {
protected:
    // The animator's trigger tells what he is doing right now. That comes later than the start of
    // the need, as he may have to wait, queue or walk first.
    bool PlayUntilHePlays(Trigger trigger) {
        return Play([&] { return Subject().AnimatorController().CurrentTrigger() == trigger; });
    }

    bool PlayUntilHisNeedIsOver() {
        return Play([this] { return !Subject().CurrentNeed(); });
    }
};

TEST_F(InterruptedNeedsTest, WhatIsInHandCountsAsTakenButNotWhenItIsBeingDropped) {
    StartWith(NeedsTypes::Book);
    PlayerObjectsInteractor& hands = *Game().objectsInteractor;
    ASSERT_TRUE(Play([&] { return hands.ObjectInHands(); }));
    const auto another =
        Make<GetPickableObjectStep>(LocalizedString(), SubtaskType::Take, nullptr, typeid(Book), hands);
    // This second step asks for a book while one is in hand already. It has nothing to wait for,
    // so StartStep itself completes it.
    another->StartStep();
    EXPECT_EQ(another->Status(), Status::Completed);

    // An object may be in hand before the hands can be used again, so both conditions are awaited
    // before the drop.
    ASSERT_TRUE(RunUntil([&] { return hands.PickedObject() && hands.CanUseHands(); }));
    hands.OnDrop();
    ASSERT_TRUE(RunUntil([&] { return !hands.PickedObject(); }));
    // With the book dropped the task stands at its first step, and it can still be played to the
    // end from there.
    EXPECT_EQ(task->CurrentStepIndex(), 0);
    EXPECT_TRUE(PlayToTheEndOfTheTask());
}

TEST_F(InterruptedNeedsTest, OneWhoIsInTheTargetRoomAlreadyArrivesAfterTheStart) {
    StartWith(NeedsTypes::Book);
    YardRoomController& yard = Prison().YardRoomController();
    const auto step = Make<TransitionStep>(LocalizedString(), SubtaskType::Interact, nullptr, task->GetPrisoners(),
                                           yard.ToCellsCollectionArea(), yard);
    // The target room is the yard, where he already is. The step must still be in progress when
    // StartStep returns, and completes within the next two frames.
    step->StartStep();
    EXPECT_EQ(step->Status(), Status::InProgress);
    RunFrames(2);
    EXPECT_EQ(step->Status(), Status::Completed);
}

TEST_F(InterruptedNeedsTest, ADiscGoingInIsWatchedByEveryGroupThatAsksForItMeanwhile) {
    StartWith(NeedsTypes::Film);
    DiscDevice& player = *Game().inventoryController->dvdPlayer;
    std::vector<DiscDeviceState> states;
    // Listening starts before the disc is brought, so that the list holds the changes from the
    // first opening on.
    player.OnStateChanged += {this, [&](DiscDeviceState state) { states.push_back(state); }};
    ASSERT_TRUE(PlayToTheEndOfTheTask());
    ASSERT_TRUE(task->IsCompleted());
    ASSERT_EQ(player.State(), DiscDeviceState::Opened) << "the drawer closes before the disc plays";

    // The next group sits down while the drawer is still closing on the first group's disc.
    const auto next = Make<InsertDiscStep>(LocalizedString(), SubtaskType::Interact, *Game().objectsInteractor, player,
                                           Game().inventoryController->DvdDiscsShelf());
    // A disc is already going in, so the new step is completed at once and does not ask for
    // another.
    next->StartStep();
    EXPECT_EQ(next->Status(), Status::Completed);
    // He may go from the film straight on to his next need, in the same frame.
    ASSERT_TRUE(Play([this] { return Subject().CurrentNeed() != PrisonerNeed(NeedsTypes::Film); }));
    // One opening, one playing and one switching off: the second step must not have opened the
    // drawer or started the disc again.
    EXPECT_EQ(states, (std::vector{DiscDeviceState::Opened, DiscDeviceState::Playing, DiscDeviceState::Off}));
    ExpectLifeToGoOn();
}

TEST_F(InterruptedNeedsTest, PaperLostInAFightFailsTheTask) {
    StartWith(NeedsTypes::Toilet);
    // He holds the paper and is on his way, so the fight falls between the handover and the use.
    ASSERT_TRUE(Play([this] { return Subject().Interactor().CurrentObject() && Playtest::DestinationOf(Subject()); }));
    InterruptWithFight();
    EXPECT_TRUE(task->IsFailed());
    ExpectLifeToGoOn();
}

TEST_F(InterruptedNeedsTest, OneCalledAwayOnHisWayOutLetsGoOfTheCellDoor) {
    StartWith(NeedsTypes::ToiletPee);
    const Locker& locker = Subject().Cell().cellDoor->Locker();
    ASSERT_TRUE(Play([&] { return locker.KeepOpen(); }));
    // The door is being held open for him at this point. The change of behavior has to let go of
    // it within the call, as no frame runs before the check.
    Subject().BehaviorController().SetRegularBehavior(PrisonerRegularAction::Idle);
    EXPECT_FALSE(locker.KeepOpen());
}

TEST_F(InterruptedNeedsTest, AParcelCanBeAskedForTwiceAndAgainAfterAFight) {
    StartWith(NeedsTypes::WantSendParcel);
    // The same behavior is set twice in a row, and the second call must not upset the first. The
    // fight that follows leaves the need in place, so the task can still be completed.
    Subject().BehaviorController().SetRegularBehavior(PrisonerRegularAction::SendParcel);
    Subject().BehaviorController().SetRegularBehavior(PrisonerRegularAction::SendParcel);
    InterruptWithFight();
    EXPECT_TRUE(Subject().HasNeed(NeedsTypes::WantSendParcel));
    ASSERT_TRUE(PlayToTheEndOfTheTask());
    EXPECT_TRUE(task->IsCompleted());
}

TEST_F(InterruptedNeedsTest, OneWhoWaitsForAParcelDoesNotTakeTheOneThatHeHasSent) {
    StartWith(NeedsTypes::WantSendParcel);
    PlayerObjectsInteractor& hands = *Game().objectsInteractor;
    ASSERT_TRUE(Play([&] { return hands.PickedObject(); }));
    // The player now holds the parcel that the prisoner wants sent. The new need is set when he is
    // no longer busy, so that it does not cut off what he is doing.
    ASSERT_TRUE(RunUntil([this] { return !Subject().BehaviorController().GetCurrentStatus().isBusy; }));
    Subject().SetCurrentNeed(PrisonerNeed(NeedsTypes::WaitingParcel));
    const auto adapter = Game().TaskController().TaskFactory().CreateTask({&Subject()}, NeedsTypes::WaitingParcel);
    // CreateTask returns an adapter, while the controller is given the task inside it, so that is
    // unwrapped first.
    const auto delivery = dynamic_cast<PrisonTaskAdapter&>(*adapter).GetWrappedTask();
    Game().TaskController().RegisterTask(delivery);

    ASSERT_TRUE(Subject().Interactor().CurrentInteractionData());
    // He is waiting for a parcel and the player holds one, but it is the one he has sent, so he
    // must refuse it. Both tasks still have to be completed.
    EXPECT_FALSE(Subject().Interactor().CheckCanTakeObject(hands.PickedObject()));
    EXPECT_TRUE(Play([&] { return task->IsCompleted() && delivery->IsCompleted(); }));
}

class WrongMedicineTest : public InterruptedNeedsTest {
protected:
    // Leaves out the player: the current step is completed by hand and the medicine goes from the
    // shelf straight to the prisoner. The method returns void because ASSERT_TRUE and FAIL return
    // from the function they stand in, and a failure here does not stop the test that called it.
    // FAIL is reached when no slot holds the type.
    void HandHim(MedicalType type) {
        StartWith(NeedsTypes::StomachHealUp);
        ASSERT_TRUE(RunUntil([this] { return Subject().Interactor().CurrentInteractionData(); }, 30));
        task->CurrentStep().SetStatus(Status::Completed);
        for (const SceneObject* slot : Game().inventoryController->MedicineShelf().containers) {
            auto* medicine = slot->FindInChildren<Medical>();
            if (medicine && medicine->Type() == type) return Subject().Interactor().GivePickableObject(medicine);
        }
        FAIL() << "The shelf has no " << EnumName(type);
    }
};

TEST_F(WrongMedicineTest, HeAsksAgainAfterTheOtherReliefEvenIfAFightComesBetween) {
    // His need is for the stomach and this is for a headache, which is wrong but not harmful. The
    // task stays open and can still be completed after the fight.
    HandHim(MedicalType::HeadacheRelief);
    InterruptWithFight();
    ASSERT_TRUE(PlayToTheEndOfTheTask());
    EXPECT_TRUE(task->IsCompleted());
}

TEST_F(WrongMedicineTest, AHarmfulOneFailsTheTask) {
    // Unlike the other relief, this one fails the task as soon as he has it, and then shows in the
    // way he moves.
    HandHim(MedicalType::Ethanol);
    EXPECT_TRUE(task->IsFailed());
    EXPECT_TRUE(PlayUntilHePlays(Trigger::DrunkCrawl));
    ExpectLifeToGoOn();
}

TEST_F(InterruptedNeedsTest, OneWhoHasTheRazorDoesNotAskForAnotherAfterAFight) {
    StartWith(NeedsTypes::Shave);
    // The shave has begun, so the razor was handed over before the fight. Afterwards his need must
    // still come to an end.
    ASSERT_TRUE(PlayUntilHePlays(Trigger::Shave));
    InterruptWithFight();
    EXPECT_TRUE(PlayUntilHisNeedIsOver());
}

TEST_F(InterruptedNeedsTest, TheCardDoesNotKeepATaskThatFailedWhileItWasComingIn) {
    StartWith(NeedsTypes::Shave);
    const GUITaskPanel& card = *Scene::FindAll<GUITaskPanel>().at(0);
    // The card has to be hidden here, or the failure would not fall into the time while it is
    // coming in. It must then appear, show its note and leave, in that order.
    ASSERT_FALSE(card.IsVisible());
    task->CurrentStep().SetStatus(Status::Failed);
    ASSERT_TRUE(RunUntil([&] { return card.IsVisible(); }, 3));
    EXPECT_TRUE(RunUntil([&] { return card.endedNote->IsActive(); }, 1));
    EXPECT_TRUE(RunUntil([&] { return !card.IsVisible(); }, 3));
}

TEST_F(InterruptedNeedsTest, ACardWhoseTaskEndsAsAnotherIsDoneSaysSoBeforeItPlaysTheOther) {
    StartWith(NeedsTypes::Shave);
    const GUITaskPanel& card = *Scene::FindAll<GUITaskPanel>().at(0);
    ASSERT_FALSE(card.IsVisible());
    Ref<Prisoner> other;
    // Ends with the last prisoner in the list who is not the subject, so that the two tasks belong
    // to different prisoners.
    for (const Ref<Prisoner>& prisoner : Game().prisonersGenerator->Prisoners()) {
        if (prisoner != &Subject()) other = prisoner;
    }
    const auto done = Game().TaskController().GenerateReleaseTask({other});
    ASSERT_TRUE(done);
    // Both while the card is still coming in: the completion waits for the animation's end, as the note does.
    for (int step = 0; step < 10 && !done->IsCompleted(); ++step) done->CurrentStep().SetStatus(Status::Completed);
    // The loop above completes one step a turn and gives up after 10, so a task that does not end
    // fails here instead of hanging the test.
    ASSERT_TRUE(done->IsCompleted());
    task->CurrentStep().SetStatus(Status::Failed);
    ASSERT_TRUE(RunUntil([&] { return card.IsVisible(); }, 3));
    EXPECT_TRUE(RunUntil([&] { return card.endedNote->IsActive(); }, 2));
    // The note belongs to the failed task, so the card shows that title first. The title of the
    // finished one has to follow within 5 s.
    EXPECT_EQ(card.titleLabel->Text(), task->Title().Resolve());
    EXPECT_TRUE(RunUntil([&] { return card.titleLabel->Text() == done->Title().Resolve(); }, 5))
        << "the other's completion is played after the note";
}

TEST_F(InterruptedNeedsTest, ACardWhoseTaskEndsWithoutThePlayerSaysSoForAMomentAndPaysNothing) {
    StartWith(NeedsTypes::Shave);
    const GUITaskPanel& card = *Scene::FindAll<GUITaskPanel>().at(0);
    ASSERT_TRUE(RunUntil([&] { return card.IsVisible(); }, 3));
    // Read before the task fails, so that a payment by the card would show as a difference at the
    // end.
    const int money = Game().dataProvider->GetMoneyCount();
    task->CurrentStep().SetStatus(Status::Failed);
    RunFrames(2);
    EXPECT_TRUE(card.endedNote->IsActive());
    EXPECT_EQ(card.endedLabel->Text(), card.endedText.Resolve());
    RunSeconds(1);
    EXPECT_TRUE(card.IsVisible()) << "long enough to be read";
    EXPECT_TRUE(RunUntil([&] { return !card.IsVisible(); }, 3));
    EXPECT_EQ(Game().dataProvider->GetMoneyCount(), money);
}

TEST_F(InterruptedNeedsTest, OneWhoIsWalkingOutOfThePrisonStillHasHisName) {
    StartWith(NeedsTypes::Shave);
    const std::string name = Subject().Name().Resolve();
    // His record is released while he himself is still in the scene, and the interactor must go on
    // giving the name he had before.
    Game().dataProvider->ReleasePrisoner(Subject().ID());
    EXPECT_EQ(Subject().Interactor().GetPrisonerName().Resolve(), name);
}

TEST_F(InterruptedNeedsTest, ARehabilitationClearsTheKitchenWindowAndItsQueue) {
    StartWith(NeedsTypes::Eat);
    const KitchenWindow& window = *Prison().KitchenRoomController().KitchenWindowsController().playerWindows;
    // Waits until the window has task data, since an idle window would pass the check below
    // without having been cleared.
    ASSERT_TRUE(Play([&] { return window.TaskData() != nullptr; }));
    StartRehabilitation();
    EXPECT_TRUE(task->IsFailed());
    EXPECT_FALSE(window.IsBusy());
    EXPECT_EQ(Prison().KitchenRoomController().QueueController().PrisonersInQueue(), 0);
}

TEST_F(InterruptedNeedsTest, ARehabilitationDuringAFightEndsBothTheSuspendedNeedAndAQueuedOne) {
    StartWith(NeedsTypes::Clothes);
    PrisonerBehaviorController& behavior = Subject().BehaviorController();
    // The fight suspends the need for clothes, and the shower asked for during it is queued. The
    // rehabilitation has to end both, or StopCombatBehavior could bring one of them back.
    behavior.StartCombatBehavior({Game().combatController});
    behavior.SetRegularBehavior(PrisonerRegularAction::Shower);
    StartRehabilitation();
    behavior.StopCombatBehavior();
    ExpectLifeToGoOn();
}

TEST_F(InterruptedNeedsTest, ARehabilitationDuringAFightEndsAWish) {
    StartWith(NeedsTypes::Book);
    // The fight has suspended the wish when the rehabilitation comes. The check is therefore made
    // after the fight, when a wish that had survived would return.
    Subject().BehaviorController().StartCombatBehavior({Game().combatController});
    StartRehabilitation();
    Subject().BehaviorController().StopCombatBehavior();
    EXPECT_FALSE(Subject().BehaviorController().CurrentTaskData());
}

TEST_F(InterruptedNeedsTest, OneWhoIsReleasedLeavesHisTaskAndGetsNoOther) {
    StartWith(NeedsTypes::Book);
    // The need for release takes the place of the book, which fails the task within the call. From
    // then on no other need may be on offer for him.
    Subject().SetCurrentNeed(PrisonerNeed(NeedsTypes::Release));
    EXPECT_TRUE(task->IsFailed());
    EXPECT_TRUE(Subject().GetAvailableNeeds().empty());
}

TEST_F(InterruptedNeedsTest, AMealWaitsForASeatAndAWalkDoesWithoutAWaitingPoint) {
    StartWith(NeedsTypes::Eat);
    const std::vector<Table*>& tables = Prison().KitchenRoomController().tables;
    for (Table* table : tables) {
        // Every seat counts as taken before he comes, so he has to wait with his meal in hand.
        for (SceneObject* seat : table->seats) table->SetSeatFree(seat, false);
    }
    // Asking for a waiting point also takes it, so this empty loop uses them all up and ends when
    // none is returned.
    while (Prison().YardRoomController().ToKitchenCollectionArea().GetFreeWaitingPointTransform()) {
    }
    InterruptWithFight();
    // He has his meal but nowhere to go, and two seconds later he still has no destination.
    // Freeing the seats of the first table is enough for him to sit down and eat.
    ASSERT_TRUE(Play([this] { return Subject().Interactor().CurrentObject(); }));
    RunSeconds(2);
    EXPECT_FALSE(Playtest::DestinationOf(Subject()));
    for (SceneObject* seat : tables.front()->seats) tables.front()->SetSeatFree(seat, true);
    EXPECT_TRUE(PlayUntilHePlays(Trigger::Eating));
}

TEST_F(InterruptedNeedsTest, ATrayLeftOnTheTableMakesWayForTheNext) {
    StartWith(NeedsTypes::Eat);
    KitchenRoomController& kitchen = Prison().KitchenRoomController();
    std::vector<SceneObject*> places;
    for (Table* table : kitchen.tables) {
        for (SceneObject* seat : table->seats) {
            // Each seat gets a tray, as if one had been left there after a meal. The seat is set
            // before SetupOnTable puts the tray down, so the parent read after that is its place
            // on the table.
            Tray& tray = *kitchen.TraysController().GetTray();
            tray.SetState(CollectableObjectState::Picked);
            tray.SetSeat(*table, *seat);
            tray.SetupOnTable();
            places.push_back(tray.Node().Parent());
        }
    }
    ASSERT_TRUE(PlayUntilHePlays(Trigger::Eating));
    // One tray at each place means that the old one made way for his at his own seat, and that
    // nothing was added or taken at the others.
    for (SceneObject* place : places) EXPECT_EQ(place->FindAllInChildren<Tray>().size(), 1u);
}

TEST_F(InterruptedNeedsTest, AShowerWaitsForACabin) {
    StartWith(NeedsTypes::Shower);
    ShowerRoomController& room = Prison().ShowerRoomController();
    // GetFreeShowerCabin also occupies the cabin that it returns, so the empty loop takes them
    // all.
    while (room.GetFreeShowerCabin()) {
    }
    // The first in line has been given his object and lacks nothing but a cabin. After two seconds
    // of waiting all cabins are released, and he must then go on to shower.
    ASSERT_TRUE(Play([&] {
        const Prisoner* first = room.QueueController().GetFirstPrisonerInQueue();
        return first && first->Interactor().CurrentObject();
    }));
    RunSeconds(2);
    for (ShowerCabin* cabin : room.showerCabins) room.ReleaseShowerCabin(cabin);
    EXPECT_TRUE(PlayUntilHePlays(Trigger::Showering));
}

TEST_F(InterruptedNeedsTest, AnActivityWithNoFreePlaceIsOverAtOnce) {
    StartWith(NeedsTypes::PunchingBag);
    // GetBag takes the bag that it returns, so this goes on until there is none left for him.
    while (Prison().PunchingBagsCourt()->GetBag()) {
    }
    ASSERT_TRUE(PlayToTheEndOfTheTask());
    // The task ends even so, and the need must go within 5 s and leave nothing in his hands.
    EXPECT_TRUE(RunUntil([this] { return !Subject().HasNeed(NeedsTypes::PunchingBag); }, 5));
    EXPECT_EQ(Subject().Interactor().CurrentObject(), nullptr);
}

TEST_F(InterruptedNeedsTest, TheCardGoesToWhoeverIsServedAheadOfItsOwnPrisonersInTheShowerLine) {
    StartWith(NeedsTypes::Shave);
    ShowerRoomController& shower = Prison().ShowerRoomController();
    const QueueController& line = shower.QueueController();
    // Opened by the test, so that he can reach the head of the line without the player.
    shower.Door().Open();
    ASSERT_TRUE(RunUntil([&] { return line.ReadyPrisoner() == &Subject(); }, 120));

    Prisoner* other = nullptr;
    // The other one must have no need yet, because the shower set below would otherwise break into
    // it.
    for (const Ref<Prisoner>& prisoner : Game().prisonersGenerator->Prisoners()) {
        if (prisoner != &Subject() && !prisoner->CurrentNeed()) other = prisoner;
    }
    ASSERT_TRUE(other);
    other->SetCurrentNeed(PrisonerNeed(NeedsTypes::Shower));
    const auto adapter = std::dynamic_pointer_cast<PrisonTaskAdapter>(
        Game().TaskController().TaskFactory().CreateTask({other}, NeedsTypes::Shower));
    ASSERT_TRUE(adapter);
    const std::shared_ptr<PrisonersTask> showerTask = adapter->GetWrappedTask();
    Game().TaskController().RegisterTask(showerTask);
    // As the admission and the rehabilitation are, while the one who is being shaved is still waiting.
    ASSERT_GE(line.GetQueueIndex(*other), 0);
    // The shower task is put first, but its prisoner stands behind the subject, who holds up the
    // line until he is shaved. The head task must therefore remain the shave.
    Game().TaskController().SetTaskAsFirstRegular(*showerTask);
    EXPECT_EQ(Game().TaskController().HeadTask(), task.get()) << "the card waits for a shave that it does not show";
    // Gives the card and the marker time to settle. Both must then belong to the shave, since that
    // is what the player has to do next.
    RunSeconds(2);
    ASSERT_FALSE(task->OffScreenTargets().empty());
    EXPECT_TRUE(task->OffScreenTargets().front()->IsVisible());
    EXPECT_EQ(Game().guiController->HUDView().TaskPanel().titleLabel->Text(), task->Title().Resolve());

    // Neither task may block the other: the player has to get both to their end within 300 s, and
    // both must be completed.
    EXPECT_TRUE(Play([&] { return task->HasEnded() && showerTask->HasEnded(); }, 300));
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_TRUE(showerTask->IsCompleted());
}

} // namespace
