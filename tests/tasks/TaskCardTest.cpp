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
#include "world/population/PrisonersGenerator.h"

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
