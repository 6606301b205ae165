/*
 * Connects admission to prison tasks in both directions. GenerateAcceptTask wraps the controller's
 * task in an adapter and remembers it, and the completion handler uses that memory to tell the
 * admission task from other finished tasks.
 */
#include "needs/admission/AcceptTaskService.h"

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/prisoner/Prisoner.h"
#include "needs/bindings/PrisonTaskAdapter.h"
#include "platform/core/Make.h"
#include "tasks/controller/TasksController.h"

AcceptTaskService::AcceptTaskService(TasksController& tasksController) : _tasksController(tasksController) {
    tasksController.OnTaskCompleted += {this, &AcceptTaskService::OnPrisonTaskCompleted};
}

std::shared_ptr<ITask> AcceptTaskService::GenerateAcceptTask(const Acceptables& units) {
    const auto prisoners = PrisonersAmong(units);
    const auto task = _tasksController.GenerateAcceptTask(prisoners);
    // Tested before wrapping, because the adapter's constructor uses the task at once.
    if (!task) return nullptr;
    for (Prisoner* prisoner : prisoners) prisoner->BehaviorController().SetAdditionalData(prisoners);
    _currentAdapter = Make<PrisonTaskAdapter>(task, NeedsTypes::None);
    return _currentAdapter;
}

void AcceptTaskService::SetTaskFirst(ITask& task) {
    if (PrisonTask* wrapped = PrisonTaskAdapter::Unwrap(&task)) _tasksController.SetTaskAsFirstRegular(*wrapped);
}

void AcceptTaskService::OnPrisonTaskCompleted(PrisonTask& task) {
    // The field is emptied before the event goes out, so a handler may generate the next accept
    // task without losing it.
    if (PrisonTaskAdapter::Unwrap(_currentAdapter.get()) == &task)
        OnTaskCompleted(*std::exchange(_currentAdapter, nullptr));
    OnAnyTaskCompleted();
}
