#include <memory>

#include "characters/prisoner/Prisoner.h"
#include "needs/bindings/PrisonTaskAdapter.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/canvas/Label.h"
#include "tasks/controller/TasksController.h"
#include "tasks/model/PrisonersTask.h"
#include "tests/tasks/NeedScene.h"
#include "ui/GUIController.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/taskcard/GUITaskPanel.h"
#include "world/doors/Door.h"
#include "world/doors/Locker.h"
#include "world/features/CookFeatureComponent.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/population/PrisonersGenerator.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/YardRoomController.h"

namespace {

class TaskCardTest : public NeedScene {
protected:
    GUITaskPanel& Card() const { return Game().guiController->HUDView().TaskPanel(); }
};

// Nothing else may end for a long while, and a completion that waited for the next one would leave the card on a
// finished task.
TEST_F(TaskCardTest, ATaskThatEndsWhileItsCardComesInIsPlayedOutAtOnce) {
    StartWith(NeedsTypes::Book);
    TasksController& tasks = Game().TaskController();
    ASSERT_TRUE(RunUntil([&] { return Card().IsVisible(); }));
    Prisoner& other = *Game().prisonersGenerator->Prisoners().back();
    ASSERT_NE(&other, &Subject());
    other.SetCurrentNeed(PrisonerNeed(NeedsTypes::Book));
    const auto next = std::dynamic_pointer_cast<PrisonersTask>(
        dynamic_cast<PrisonTaskAdapter&>(*tasks.TaskFactory().CreateTask({&other}, NeedsTypes::Book)).GetWrappedTask());
    tasks.RegisterTask(next);

    // The first one's completion plays, and then the card comes in with the next one.
    task->CompleteTask();
    ASSERT_TRUE(RunUntil([&] { return !Card().IsVisible() && Card().titleLabel->Text() == next->Title().Resolve(); }));
    next->CompleteTask();
    // Long enough for its completion to play and the card to go.
    RunSeconds(8);
    EXPECT_FALSE(Card().IsVisible() && Card().titleLabel->Text() == next->Title().Resolve());
}

} // namespace

namespace {

class UnaidedStepTest : public TaskCardTest {
protected:
    Door& CellsDoor() const { return Prison().YardRoomController().ToCellsCollectionArea().TargetDoor(); }

    /// Whether the card said so while the task went on to its end, by itself or played.
    bool Says(const LocalizedString& how, bool isPlayed = false) {
        bool said = false;
        const auto watch = [&] {
            said = said || (Card().unaidedNote->IsActive() && Card().unaidedLabel->Text() == how.Resolve());
            return task->IsCompleted() && !Card().IsVisible();
        };
        EXPECT_TRUE(isPlayed ? Play(watch, 300) : RunUntil(watch, 300));
        return said;
    }
};

// Prisoners who find the door open walk through by themselves, and the step ticks off with the player nowhere near.
TEST_F(UnaidedStepTest, AnEscortThroughADoorLeftOpenSaysSoOnTheCard) {
    StartWith(NeedsTypes::TransitFromYardToCell);
    CellsDoor().Open();
    EXPECT_TRUE(Says(Card().throughOpenDoorText));
}

TEST_F(UnaidedStepTest, AnEscortThroughADoorThePlayerOpensSaysNothingMore) {
    StartWith(NeedsTypes::TransitFromYardToCell);
    ASSERT_FALSE(CellsDoor().IsOpen());
    ASSERT_TRUE(RunUntil([&] { return Card().IsVisible(); }));
    RunSeconds(3);
    CellsDoor().Locker().OnInteracting();
    EXPECT_FALSE(Says(Card().throughOpenDoorText));
}

TEST_F(UnaidedStepTest, AMealThatTheCookServesSaysSoOnTheCardAndOneThePlayerServesDoesNot) {
    StartWith(NeedsTypes::Eat);
    Prison().YardRoomController().ToKitchenCollectionArea().TargetDoor().Open();
    EXPECT_TRUE(Says(Card().byTheCookText));

    StartWith(NeedsTypes::Eat);
    Scene::Find<CookFeatureComponent>()->SetFeatureActive(false);
    EXPECT_FALSE(Says(Card().byTheCookText, true));
}

} // namespace
