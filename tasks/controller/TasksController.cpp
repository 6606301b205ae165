/*
 * Keeps the list of running tasks and passes their changes on as events to the card, the markers,
 * the saver and the queue keeper. Tasks come from the needs system, from the Generate methods,
 * from a fight or from the morning release; they join the list, are announced and then start. The
 * controller observes each task until it completes or fails, when Retire drops it and announces
 * the end. List order carries meaning: regular tasks are appended, fights go in front, and
 * SetTaskAsFirstRegular reorders the rest.
 */
#include "tasks/controller/TasksController.h"

#include <algorithm>

#include "foundation/data/DataProvider.h"
#include "foundation/tracking/MovementTracker.h"
#include "needs/bindings/PrisonRoomObjectProvider.h"
#include "needs/bindings/PrisonTaskAdapter.h"
#include "needs/contracts/INeedSource.h"
#include "needs/contracts/IRehabilitationUnit.h"
#include "needs/contracts/ITask.h"
#include "needs/contracts/NeedsTypes.h"
#include "needs/generation/NeedsSystem.h"
#include "needs/rehabilitation/IRehabilitationSource.h"
#include "needs/rehabilitation/game/RehabilitationObject.h"
#include "platform/core/Lists.h"
#include "platform/core/Make.h"
#include "tasks/model/PrisonersTask.h"
#include "ui/GUIController.h"
#include "ui/hud/GUIHUDView.h"
#include "world/inventory/InventoryController.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/RegistryRoomController.h"
#include "world/rooms/ShowerRoomController.h"

// Defined here because the header only forward declares PrisonRoomObjectProvider, and destroying
// its unique_ptr needs the complete type.
TasksController::TasksController() = default;
TasksController::~TasksController() = default;

void TasksController::Init(const TaskGeneratorDeps& deps, MovementTracker& playerMovementTracker,
                           NeedsSystem& needsSystem) {
    _deps = deps;
    _needsSystem = &needsSystem;
    // The factory and the room provider must exist before the needs system is initialised with
    // references to them.
    _taskFactory = std::make_unique<PrisonTaskFactory>(_deps);
    _roomObjectProvider = std::make_unique<PrisonRoomObjectProvider>(*deps.prisonController);
    deps.inventoryController->SetRoomObjectProvider(*_roomObjectProvider);

    needsSystem.Init(UnitsOf<INeedSource>(deps.prisonersGenerator->Prisoners()), *_roomObjectProvider, *_taskFactory);
    needsSystem.OnTaskCreated += {this, &TasksController::OnNeedsTaskCreated};

    // This is also the order in which they hear every event, before any other listener.
    _taskOffScreenController.Init(*this, playerMovementTracker.Node());
    _taskPanelController.Init(*this, deps.guiController->HUDView().TaskPanel());
    _progressSaver.Init(*this, *deps.dataProvider, *deps.prisonersGenerator, *deps.prisonController,
                        playerMovementTracker);
    const PrisonController& prison = *deps.prisonController;
    // Comes last, so the markers and the card have taken in an event before a reordering made in
    // answer to it raises the next one.
    _queueTurnKeeper.Init(
        *this, {&prison.ShowerRoomController().QueueController(), &prison.KitchenRoomController().QueueController(),
                &prison.RegistryRoomController().QueueController(),
                &prison.CellRoomController().ChangeClothesQueueController()});

    // The prisoners present now were handed over in the needs system's Init; later arrivals and
    // departures come through this observer.
    deps.prisonersGenerator->AddObserver(this);
}

// With nobody locked in, needs start at once. Otherwise one release task covers all who are, and
// PrisonTaskCompleted starts the needs when it is done.
void TasksController::StartGenerating() {
    std::vector<Ref<Prisoner>> lockedIn;
    for (const Ref<Prisoner>& prisoner : _deps.prisonersGenerator->Prisoners()) {
        // One who has been told that he may go wakes as the cells open, and then waits to be let out instead.
        if (Contains(prisoner->GetAvailableNeeds(), NeedsTypes::LeftCell) &&
            !prisoner->HasNeed(NeedsTypes::WaitingForRelease))
            lockedIn.push_back(prisoner);
    }
    if (lockedIn.empty()) return _needsSystem->StartGeneration();

    const std::shared_ptr<PrisonersTask> task = _taskFactory->CreateReleaseFromCellsTask(lockedIn);
    // Set before RegisterTask, since starting the task may already complete it, and
    // PrisonTaskCompleted recognises it by this field.
    _leftCellsTask = task;
    for (const Ref<Prisoner>& prisoner : lockedIn) prisoner->SetCurrentNeed(PrisonerNeed(NeedsTypes::LeftCell));
    RegisterTask(task);
    // A release made as the game started waits for somebody who is still locked in, and would hide the one task
    // that lets him out.
    SetTaskAsFirstRegular(*task);
}

// Observing comes before StartTask so that a step change or an end during the start is heard, and
// the announcement comes before it so that listeners learn of the task before its end. The
// parameter keeps the task alive if it retires meanwhile.
void TasksController::RegisterTask(std::shared_ptr<PrisonersTask> task) {
    _activeTasks.push_back(task);
    task->AddTaskObserver(this);
    OnTaskCreated(*task);
    task->StartTask();
}

void TasksController::SetCombatTask(std::shared_ptr<PrisonTask> task) {
    // In front before the event goes out, because listeners ask HeadTask for what to show. A later
    // fight goes ahead of an earlier one.
    _activeTasks.insert(_activeTasks.begin(), task);
    task->AddTaskObserver(this);
    OnCombatTaskCreated(*task);
    task->StartTask();
}

// Moves the task to the place of the first regular one and shifts those between back by one: with
// a fight F, F R1 R2 R3 becomes F R3 R1 R2 for R3. A task that is not in the list, already first,
// or ahead of all regular ones stays put, and no event is raised.
void TasksController::SetTaskAsFirstRegular(PrisonTask& task) {
    const auto firstRegular = std::ranges::find(_activeTasks, TaskCategory::Regular, &PrisonTask::TaskCategory);
    const auto own = std::ranges::find(_activeTasks, &task, &std::shared_ptr<PrisonTask>::get);
    if (own == _activeTasks.end() || firstRegular >= own) return;
    std::rotate(firstRegular, own, own + 1);
    OnTaskStartedBehindOrder(task);
}

std::shared_ptr<PrisonersTask> TasksController::GenerateReleaseTask(const std::vector<Ref<Prisoner>>& prisoners) {
    auto task = _taskFactory->CreateReleaseTask(prisoners);
    // The factory may give no task, and then nothing is registered or announced.
    if (task) RegisterTask(task);
    return task;
}

std::shared_ptr<PrisonersTask> TasksController::GenerateAcceptTask(const std::vector<Ref<Prisoner>>& prisoners) {
    auto task = _taskFactory->CreateAcceptTask(prisoners);
    if (task) RegisterTask(task);
    return task;
}

std::shared_ptr<ITask> TasksController::GenerateRehabilitationTask(const std::vector<Ref<IRehabilitationUnit>>& units,
                                                                   IRehabilitationObject& object) {
    auto* room = dynamic_cast<Rehabilitation::RehabilitationObject*>(&object);
    const auto task = room ? _taskFactory->CreateRehabilitationTask(PrisonersAmong(units), *room) : nullptr;
    if (!task) return nullptr;
    RegisterTask(task);
    // The adapter carries the task through the ITask interface; the setup and completion methods
    // below unwrap it again.
    return Make<PrisonTaskAdapter>(task, NeedsTypes::None);
}

void TasksController::SetupRehabilitationTask(ITask& task) {
    const auto* adapter = dynamic_cast<PrisonTaskAdapter*>(&task);
    if (!adapter) return;
    SetTaskAsFirstRegular(*adapter->GetWrappedTask());
    // From here on these prisoners are outside the needs system, until CompleteRehabilitationTask
    // puts back those who have points left to earn.
    _needsSystem->RemoveUnits(UnitsOf<INeedSource>(adapter->GetWrappedTask()->GetPrisoners()));
}

void TasksController::CompleteRehabilitationTask(ITask& task) {
    const auto* adapter = dynamic_cast<PrisonTaskAdapter*>(&task);
    if (!adapter) return;
    std::vector<Ref<Prisoner>> returning = adapter->GetWrappedTask()->GetPrisoners();
    // Reaching the maximum is enough to stay out: with a maximum of 10, a prisoner with 10 points
    // is dropped here and one with 9 goes back.
    std::erase_if(returning, [this](const Ref<Prisoner>& prisoner) {
        return prisoner->RehabilitationPoints() >= _deps.dataProvider->MaxRehabilitationScore();
    });
    if (returning.empty()) return;
    // They still offer the needs of the room that they were taken from. Idling gives them new ones.
    for (const Ref<Prisoner>& prisoner : returning) prisoner->SetAvailableNeeds(std::nullopt);
    _needsSystem->AddUnitsFromRehabilitation(UnitsOf<INeedSource>(returning));
}

void TasksController::PrisonTaskStepChanged(PrisonTask& task) {
    OnTaskUpdated(task);
}

void TasksController::PrisonTaskCompleted(PrisonTask& task) {
    // Generation starts while the finished task is still in the list, so a task registered during
    // that call is appended behind it. Retire then removes the finished one.
    if (&task == _leftCellsTask) {
        _leftCellsTask = nullptr;
        _needsSystem->StartGeneration();
    }
    Retire(task, OnTaskCompleted);
}

void TasksController::PrisonTaskFailed(PrisonTask& task) {
    Retire(task, OnTaskFailed);
}

void TasksController::PrisonersGeneratorAddedNewPrisoner(PrisonersGenerator&, Prisoner& prisoner) {
    _needsSystem->AddUnit(prisoner);
}

void TasksController::PrisonersGeneratorReleasedPrisoner(PrisonersGenerator&, Prisoner& prisoner) {
    _needsSystem->RemoveUnit(prisoner);
}

void TasksController::OnNeedsTaskCreated(ITask& task) {
    // Tasks of another ITask type are ignored.
    if (const auto* adapter = dynamic_cast<PrisonTaskAdapter*>(&task)) RegisterTask(adapter->GetWrappedTask());
}

void TasksController::Retire(PrisonTask& task, const Event<PrisonTask&>& announcement) {
    // A listener can only `Share` a task that still has an owner.
    const std::shared_ptr<PrisonTask> owner = Share(&task);
    task.RemoveTaskObserver(this);
    // Removed before the announcement, so that a listener asking for HeadTask gets the next task
    // and not the one that has just ended.
    RemoveFirst(_activeTasks, &task);
    announcement(task);
}
