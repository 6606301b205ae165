/*
 * Passes one rehabilitation task at a time between the tasks controller and the handler that
 * readies the room. `_currentAdapter` holds it from generation until its end, and the handler's
 * start and end events are acted on for that task alone. A start sends it to the controller's
 * setup; an end completes it there and is then reported through `OnTaskCompleted`.
 */
#include "needs/rehabilitation/RehabilitationTaskService.h"

#include "needs/bindings/PrisonTaskAdapter.h"
#include "needs/rehabilitation/game/RehabilitationObject.h"
#include "tasks/controller/TasksController.h"
#include "world/doors/Door.h"

RehabilitationTaskService::RehabilitationTaskService(TasksController& tasksController,
                                                     std::shared_ptr<IRehabilitationTaskHandler> taskHandler)
    : _tasksController(tasksController), _taskHandler(std::move(taskHandler)) {
    tasksController.OnTaskCompleted += {this, &RehabilitationTaskService::OnPrisonTaskCompleted};
    _taskHandler->OnTaskStarted += {this, &RehabilitationTaskService::OnRehabilitationStarted};
    _taskHandler->OnTaskCompleted += {this, &RehabilitationTaskService::OnRehabilitationEnded};
}

std::shared_ptr<ITask> RehabilitationTaskService::GenerateRehabilitationTask(const RehabilitationUnits& units,
                                                                             IRehabilitationObject& object) {
    const auto* room = dynamic_cast<Rehabilitation::RehabilitationObject*>(&object);
    // An object that is not a `RehabilitationObject` has no door to check and passes.
    if (room && room->Door().IsOpen()) return nullptr;

    _currentAdapter = _tasksController.GenerateRehabilitationTask(units, object);
    if (_currentAdapter) _taskHandler->OnTaskCreated(*_currentAdapter, object);
    return _currentAdapter;
}

void RehabilitationTaskService::SetTaskFirst(ITask& task) {
    _tasksController.SetupRehabilitationTask(task);
}

void RehabilitationTaskService::OnRehabilitationStarted(ITask& task) {
    if (&task == _currentAdapter.get()) _tasksController.SetupRehabilitationTask(task);
}

void RehabilitationTaskService::OnRehabilitationEnded(ITask& task) {
    if (&task != _currentAdapter.get()) return;
    // `_currentAdapter` must still be set during this call: if the controller raises its own
    // completion event meanwhile, `OnPrisonTaskCompleted` recognises the wrapped task and does not
    // report it as some other one.
    _tasksController.CompleteRehabilitationTask(task);
    _currentAdapter = nullptr;
    OnTaskCompleted(task);
}

void RehabilitationTaskService::OnPrisonTaskCompleted(PrisonTask& task) {
    if (PrisonTaskAdapter::Unwrap(_currentAdapter.get()) != &task) OnAnyTaskCompleted();
}
