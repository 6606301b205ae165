/*
 * Checks when the controllers of fights, rehabilitation and admission start their tasks. The fakes
 * stand in for the services on both sides: they answer the controller's questions from plain
 * fields and also carry the events, so a test raises a completion on the same object that the
 * controller asks for a new task. Nothing runs by time here; each step follows from an event
 * raised by hand. The fields set just before an event therefore decide what the controller finds.
 */
#include "needs/admission/AcceptController.h"
#include "needs/fights/FightController.h"
#include "needs/rehabilitation/RehabilitationController.h"
#include "platform/core/Make.h"
#include "tasks/combat/FightTaskGenerationConfig.h"
#include "tests/support/EngineTest.h"

namespace {

class FakeTask final : public ITask {
public:
    NeedsTypes NeedType() const override { return NeedsTypes::None; }
    bool CanAddUnit() const override { return false; }
    void AddUnit(INeedSource&) override {}
    void RemoveUnit(INeedSource&) override {}
};

// The ID 7 is the one that FakeLessons gives for whoever is queued, which lets the controller find
// this unit by it.
struct FakeUnit final : Object, ICombatUnit, IRehabilitationUnit {
    int ID() const override { return 7; }
    IFightLocation* Location() const override { return place; }
    int RehabilitationPoints() const override { return 0; }

    IFightLocation* place = nullptr;
};

// One object plays the service, the judge of cancellations and the player. It owns the current
// task, so the raw pointer it hands out holds only until the next task or cancellation.
struct FakeFights final : IFightTaskService, IFightTaskCancellationHandler, IPlayerFightController {
    ITask* CurrentTask() const override { return current.get(); }
    void CancelCurrentTask() override { current = nullptr; }
    // Agreeing to every cancellation means that taking any unit away calls off the fight under
    // way.
    bool ShouldCancelTask(ITask&, ICombatUnit&) const override { return true; }
    bool IsInCombat() const override { return isPlayerFighting; }

    ITask* GenerateCombatTask(const CombatUnits&, FightTaskType) override {
        ++started;
        return (current = Make<FakeTask>()).get();
    }

    std::shared_ptr<ITask> current;
    bool isPlayerFighting = false;
    int started = 0;
};

struct FakeLessons final : IRehabilitationDataProvider,
                           IRehabilitationTaskService,
                           IRehabilitationUnitProvider,
                           IRehabilitationObject,
                           IGenerationHandler {
    bool CanGenerate() const override { return tickets > 0; }
    // One 7 for each queued unit, so the ids and the units agree in number, and an empty queue
    // gives no ids.
    std::vector<int> GetRehabilitationUnitsId(int) const override { return std::vector(queued.size(), 7); }
    void AddUnitsToRehabilitation() override {}
    int GetCurrentRehabilitationObjectId() const override { return 0; }
    // A ticket is spent when the lesson is completed, not when its task is made.
    void OnRehabilitationCompleted(const std::vector<int>&) override { --tickets; }
    RehabilitationUnits GetUnits(const std::vector<int>&) const override { return queued; }
    int ID() const override { return 0; }
    int UnitsCount() const override { return 5; }

    std::shared_ptr<ITask> GenerateRehabilitationTask(const RehabilitationUnits&, IRehabilitationObject&) override {
        // With the door open no task is made and nothing is added to the list, so its length
        // counts the lessons that really started.
        return isDoorOpen ? nullptr : tasks.emplace_back(Make<FakeTask>());
    }

    RehabilitationUnits queued;
    std::vector<std::shared_ptr<ITask>> tasks;
    int tickets = 2;
    bool isDoorOpen = false;
};

struct FakeAdmission final : IAcceptDataProvider, IAcceptConfirmationService, IAcceptTaskService {
    bool CanAccept() const override { return true; }
    int GetAvailableSlotsCount() const override { return 2; }
    Acceptables GenerateUnits(int) override { return {}; }
    Acceptables GetWaitingForAcceptUnits() const override { return {}; }
    bool HasUnits() const override { return hasUnits; }
    std::shared_ptr<ITask> GenerateAcceptTask(const Acceptables&) override { return Make<FakeTask>(); }
    void SetTaskFirst(ITask&) override {}

    std::shared_ptr<ITask> RequestConfirmation(int) override {
        ++offers;
        return Make<FakeTask>();
    }

    bool hasUnits = true;
    int offers = 0;
};

using FlowControllersTest = EngineTest;

TEST_F(FlowControllersTest, FightsFollowTheCountdownAndOnlyACompletedOneStartsANewOne) {
    const FightTaskGenerationConfig config{.minTaskToGeneration = 3, .maxTaskToGeneration = 4};
    const auto fights = Make<FakeFights>();
    const auto ready = Make<FightUnitHandler>(2);
    const FightController controller(ready, fights, fights, fights, config);
    IFightLocation yard, cells;
    FakeUnit first, second, third;
    first.place = second.place = &yard;
    third.place = &cells;
    ready->AddCombatUnit(&first);
    ready->AddCombatUnit(&third);
    // Three completions use up the countdown, but the yard and the cells hold one unit each. The
    // fight stays due and starts as soon as a second unit comes to the yard, with no further
    // completion.
    for (int i = 0; i < 3; ++i) fights->OnAnyTaskCompleted();
    EXPECT_EQ(fights->started, 0) << "no place has two";

    ready->AddCombatUnit(&second);
    ready->RemoveCombatUnit(&third);
    EXPECT_EQ(fights->started, 2) << "a cancelled fight is replaced at once";

    // The task is taken out of the field before its end is told, so the fake has no current task
    // during the call, while the temporary pointer keeps the task alive until the call returns.
    fights->OnTaskCompleted(*std::exchange(fights->current, nullptr));
    fights->isPlayerFighting = true;
    for (int i = 0; i < 3; ++i) fights->OnAnyTaskCompleted();
    EXPECT_EQ(fights->started, 2);
    fights->isPlayerFighting = false;
    // The three completions during the player's own fight started nothing; the first one after it
    // does.
    fights->OnAnyTaskCompleted();
    EXPECT_EQ(fights->started, 3);
}

TEST_F(FlowControllersTest, ATicketWaitsForSomebodyToTeachForAClosedDoorAndForAnotherCompletion) {
    const auto lessons = Make<FakeLessons>();
    RehabilitationController controller({lessons.get()}, *lessons, *lessons, lessons, lessons);
    // At this point there are two tickets but nobody is queued, so no lesson can start yet.
    controller.Init();
    FakeUnit unit;
    lessons->queued = {&unit};
    lessons->isDoorOpen = true;
    lessons->OnAnyTaskCompleted();
    EXPECT_TRUE(lessons->tasks.empty());

    lessons->isDoorOpen = false;
    lessons->OnAnyTaskCompleted();
    ASSERT_EQ(Count(lessons->tasks), 1);
    EXPECT_TRUE(controller.GetObjectByPrisonerId(7));

    lessons->OnTaskCompleted(*lessons->tasks[0]);
    // The completed lesson took the tickets from 2 to 1. One is left, yet being able to generate
    // is not enough: the next lesson waits for another completed task.
    lessons->OnCanGenerate();
    EXPECT_EQ(Count(lessons->tasks), 1);
    EXPECT_EQ(lessons->tickets, 1);
    lessons->OnAnyTaskCompleted();
    EXPECT_EQ(Count(lessons->tasks), 2);
}

TEST_F(FlowControllersTest, AdmissionSkipsTheFirstCompletionUnlessThePrisonIsEmpty) {
    for (const bool hasUnits : {true, false}) {
        const auto admission = Make<FakeAdmission>();
        admission->hasUnits = hasUnits;
        const AcceptController controller(admission, admission, admission);
        admission->OnAnyTaskCompleted();
        // With units in the prison the first completion is let pass and one of the next three
        // brings the offer. In an empty prison the first brings it, and the next three add none.
        EXPECT_EQ(admission->offers, hasUnits ? 0 : 1);
        for (int i = 0; i < 3; ++i) admission->OnAnyTaskCompleted();
        EXPECT_EQ(admission->offers, 1) << "a pending offer is not repeated";
    }
}

} // namespace
