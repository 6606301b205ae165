/*
 * Checks the task model without playing the game: how reports from steps move a task, how
 * prisoners join and leave it, what it pays, and how the controller orders the active tasks. The
 * fixture observes the tasks that it starts and writes each notification as a word into one list,
 * so a test compares that list with the expected story. Tests that run several cases clear the
 * list before each one.
 */
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "characters/prisoner/Prisoner.h"
#include "foundation/config/Configs.h"
#include "foundation/config/DialoguesConfig.h"
#include "foundation/config/ReplicaConfig.h"
#include "foundation/config/TaskConfig.h"
#include "foundation/config/TaskViewIconsConfig.h"
#include "foundation/config/TasksConfig.h"
#include "platform/core/Make.h"
#include "platform/pictures/Sprite.h"
#include "tasks/controller/TasksController.h"
#include "tasks/model/PrisonTask.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/model/PrisonersGroupStep.h"
#include "tasks/model/SteppedPrisonersTask.h"
#include "tests/support/EngineTest.h"

namespace {

using Status = PrisonersTaskStepStatus;
using testing::ElementsAre;

// Never reports by itself, so the task moves only when a test sets a status. The count tells
// whether a step was started again or not at all.
class CountingStep final : public PrisonTaskStep {
public:
    CountingStep() : PrisonTaskStep({}, SubtaskType::Interact) {}
    void StartStep() override { ++starts; }

    int starts = 0;
};

// Opens MarkServed to the tests, which decide who is served and when.
class ServingStep final : public PrisonersGroupStep {
public:
    explicit ServingStep(std::vector<Ref<Prisoner>> prisoners)
        : PrisonersGroupStep({}, SubtaskType::Interact, std::move(prisoners)) {}
    using PrisonersGroupStep::MarkServed;

private:
    // Left empty because service comes only from the tests' own calls.
    void Watch(Prisoner&) override {}
};

class TaskModelTest : public EngineTest, public IPrisonTaskObserver {
protected:
    TaskModelTest() {
        AllowUnsetFields();
        // Goes through pointers so that the members themselves are assigned, not copies of them.
        for (Ref<Prisoner>* prisoner : {&ann, &bob}) *prisoner = Spawn<Prisoner>();
    }

    // The last argument of the task is the join index: with 1, prisoners may join during step 0
    // and are turned away from step 1 on.
    std::shared_ptr<SteppedPrisonersTask> Start(PrisonTaskSteps steps, std::vector<Ref<Prisoner>> prisoners) {
        const auto task = Make<SteppedPrisonersTask>(config, std::move(prisoners), std::move(steps), 1);
        // Observes before the start, so that nothing reported while starting is missed.
        task->AddTaskObserver(this);
        task->StartTask();
        return task;
    }

    // Neither started nor observed, so these tasks leave the heard list alone.
    std::shared_ptr<SteppedPrisonersTask> MakeTask(TaskCategory category) {
        const auto task =
            Make<SteppedPrisonersTask>(config, std::vector{ann}, PrisonTaskSteps{Make<CountingStep>()}, 1);
        task->SetTaskCategory(category);
        return task;
    }

    void PrisonTaskStepChanged(PrisonTask& task) override {
        heard.push_back(fmt::format("step {}", task.CurrentStepIndex()));
    }
    void PrisonTaskCompleted(PrisonTask&) override { heard.emplace_back("completed"); }
    void PrisonTaskFailed(PrisonTask&) override { heard.emplace_back("failed"); }

    TaskConfig config;
    Ref<Prisoner> ann, bob;
    std::vector<std::string> heard;
};

TEST_F(TaskModelTest, StepsReportsMoveTheTaskOnBackOrToItsEnd) {
    struct Case {
        std::vector<Status> reports;
        std::vector<std::string> heard;
        int startsOfFirstStep;
    };
    // A cancelled step sends the task back one: in the second case step 1 is cancelled, step 0
    // starts a second time and must be completed again. Cancelling step 0 leaves nowhere to go
    // back to, so the task fails.
    const Case cases[] = {
        {{Status::Completed, Status::Completed}, {"step 1", "completed"}, 1},
        {{Status::Completed, Status::Cancelled, Status::Completed, Status::Completed},
         {"step 1", "step 0", "step 1", "completed"},
         2},
        {{Status::Cancelled}, {"failed"}, 1},
        {{Status::Completed, Status::Failed}, {"step 1", "failed"}, 1},
    };
    for (const Case& expected : cases) {
        heard.clear();
        const auto first = Make<CountingStep>();
        const auto task = Start({first, Make<CountingStep>()}, {ann});
        // The current step is fetched anew for each report, because the report before it may have
        // moved the task.
        for (const Status report : expected.reports) task->CurrentStep().SetStatus(report);
        EXPECT_EQ(heard, expected.heard);
        EXPECT_EQ(first->starts, expected.startsOfFirstStep);
    }
}

TEST_F(TaskModelTest, AnEndedTaskStartsNoFurtherStepAndDoesNotEndAgain) {
    const auto second = Make<CountingStep>();
    const auto task = Start({Make<CountingStep>(), second}, {ann});
    // Ann is the only prisoner, so her leaving fails the task. The completed step and the direct
    // completion that follow must change nothing.
    task->RemovePrisonersFromTask({ann});
    task->CurrentStep().SetStatus(Status::Completed);
    task->CompleteTask();
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_EQ(second->starts, 0);
    EXPECT_FALSE(task->IsCompleted());
}

TEST_F(TaskModelTest, PrisonersJoinEveryStepButOnlyBeforeTheJoinIndex) {
    const auto later = Make<ServingStep>(std::vector{ann});
    const auto task = Start({Make<CountingStep>(), later}, {ann});
    task->AddPrisoner(*bob);
    // Adding him twice must still list him once, both in the task and in the later step.
    task->AddPrisoner(*bob);
    task->CurrentStep().SetStatus(Status::Completed);
    // The task now stands at step 1, which is the join index, so this prisoner is refused.
    task->AddPrisoner(Spawn<Prisoner>());
    EXPECT_THAT(task->GetPrisoners(), ElementsAre(ann, bob));
    EXPECT_THAT(later->PendingPrisoners(), ElementsAre(ann, bob));
}

TEST_F(TaskModelTest, AGroupStepEndsWhoeverLeavesInWhateverOrder) {
    struct Case {
        bool isAnnServed;
        std::vector<Ref<Prisoner>> leaving;
        std::vector<std::string> heard;
    };
    // The step ends once nobody in it is still waiting and someone served remains. With Ann
    // served, Bob's leaving completes it; if Ann leaves instead, Bob is still waited for. When
    // both are gone the task fails, even though Ann had been served.
    const Case cases[] = {
        {false, {bob}, {}},
        {true, {bob}, {"completed"}},
        {true, {ann}, {}},
        {true, {ann, bob}, {"failed"}},
        {false, {bob, ann}, {"failed"}},
    };
    for (const Case& expected : cases) {
        heard.clear();
        const auto step = Make<ServingStep>(std::vector{ann, bob});
        const auto task = Start({step}, {ann, bob});
        if (expected.isAnnServed) step->MarkServed(*ann);
        for (const Ref<Prisoner>& prisoner : expected.leaving) task->RemovePrisonersFromTask({prisoner});
        EXPECT_EQ(heard, expected.heard);
    }
}

TEST_F(TaskModelTest, AGroupServedBeforeItsStepStartsPassesStraightThrough) {
    const auto later = Make<ServingStep>(std::vector{ann});
    const auto task = Start({Make<CountingStep>(), later}, {ann});
    // Being served early is remembered but moves nothing while step 0 is current. Once step 1
    // starts it has nobody to wait for and completes at once.
    later->MarkServed(*ann);
    EXPECT_TRUE(heard.empty());
    task->CurrentStep().SetStatus(Status::Completed);
    EXPECT_THAT(heard, ElementsAre("step 1", "completed"));
}

TEST_F(TaskModelTest, RewardsComeFromTheTwoLists) {
    std::set<int> tokens, money;
    // Enough draws for each value to turn up: with six equally likely amounts, the chance of
    // missing a given one is (5/6)^200, far below one in a billion. The sets sort the values,
    // hence the ascending lists below.
    for (int i = 0; i < 200; ++i) {
        const PrisonTaskReward reward = MakeTask(TaskCategory::Regular)->Reward();
        tokens.insert(reward.tokens);
        money.insert(reward.money);
    }
    EXPECT_THAT(tokens, ElementsAre(4, 5, 6, 7, 8));
    EXPECT_THAT(money, ElementsAre(6, 8, 10, 12, 14, 16));
}

TEST_F(TaskModelTest, FightsLeadTheListAndAMovedTaskGoesBeforeTheFirstRegularOne) {
    TasksController controller;
    std::vector<PrisonTask*> moved;
    controller.OnTaskStartedBehindOrder += {this, [&](PrisonTask& task) { moved.push_back(&task); }};
    const auto first = MakeTask(TaskCategory::Regular), release = MakeTask(TaskCategory::Regular);
    const auto duel = MakeTask(TaskCategory::Fighting), bullying = MakeTask(TaskCategory::Fighting);
    controller.RegisterTask(first);
    controller.RegisterTask(release);
    // Each fight goes to the very front, so the later one, bullying, ends up ahead of duel.
    controller.SetCombatTask(duel);
    controller.SetCombatTask(bullying);

    controller.SetTaskAsFirstRegular(*release);
    // Release already leads the regular tasks, so the second call must neither move it nor raise
    // the event.
    controller.SetTaskAsFirstRegular(*release);
    EXPECT_THAT(controller.ActiveTasks(), ElementsAre(bullying, duel, release, first));

    release->FailTask();
    // A failed task has left the list, and asking to move it must not bring it back. The event is
    // therefore heard once over all three calls.
    controller.SetTaskAsFirstRegular(*release);
    EXPECT_THAT(controller.ActiveTasks(), ElementsAre(bullying, duel, first));
    EXPECT_THAT(moved, ElementsAre(release.get()));
}

TEST_F(TaskModelTest, TheShippedRecordsLoad) {
    EXPECT_EQ(Configs::Get<TasksConfig>().bookTaskConfig.taskTitle.With("Sam").Resolve(), "Sam wants to read");
    EXPECT_FALSE(Configs::Get<ReplicaConfig>().bookReplica.GetReplica().IsEmpty());
    EXPECT_FALSE(Configs::Get<DialoguesConfig>().defaultPrisonerReplica.GetReplica().IsEmpty());
    EXPECT_EQ(Configs::Get<TaskViewIconsConfig>().GetIcon(TaskType::Read), Sprite::Emoji("📖"));
    // A config built in place has no icon, which shows that the one above came from the loaded
    // record and not from a default.
    EXPECT_FALSE(TaskViewIconsConfig().GetIcon(TaskType::Read));
}

} // namespace
