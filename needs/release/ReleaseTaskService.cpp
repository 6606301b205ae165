/*
 * Turns unit ids into a prison task and hands it out as an ITask through an adapter. The latest
 * adapter is kept, so that a completion reported by the tasks controller can be matched to it.
 * OnTaskCompleted then carries the same object that the caller was given.
 */
#include "needs/release/ReleaseTaskService.h"

#include "characters/prisoner/Prisoner.h"
#include "needs/bindings/PrisonTaskAdapter.h"
#include "platform/core/Make.h"
#include "tasks/controller/TasksController.h"
#include "world/population/PrisonersGenerator.h"

ReleaseTaskService::ReleaseTaskService(PrisonersGenerator& prisonersGenerator, TasksController& tasksController)
    : _prisonersGenerator(prisonersGenerator), _tasksController(tasksController) {
    tasksController.OnTaskCompleted += {this, &ReleaseTaskService::OnPrisonTaskCompleted};
}

std::shared_ptr<ITask> ReleaseTaskService::GenerateReleaseTask(const std::vector<int>& unitsId) {
    std::vector<Ref<Prisoner>> prisoners = _prisonersGenerator.Prisoners();
    // Ids without a prisoner drop out silently: for ids 4 and 9 with only 4 present, the task is
    // made for one prisoner. If nobody is left there is no task.
    std::erase_if(prisoners, [&](const Prisoner* prisoner) { return !Contains(unitsId, prisoner->ID()); });
    const auto task = prisoners.empty() ? nullptr : _tasksController.GenerateReleaseTask(prisoners);
    if (!task) return nullptr;

    // Done only once the task exists, so that a failed attempt marks nobody as waiting.
    for (Prisoner* prisoner : prisoners) {
        if (!prisoner->HasNeed(NeedsTypes::WaitingForRelease)) prisoner->SetAsWaitingForRelease();
    }
    _currentAdapter = Make<PrisonTaskAdapter>(task, NeedsTypes::WaitingForRelease);
    return _currentAdapter;
}

void ReleaseTaskService::SetTaskFirst(ITask& task) {
    if (PrisonTask* wrapped = PrisonTaskAdapter::Unwrap(&task)) _tasksController.SetTaskAsFirstRegular(*wrapped);
}

void ReleaseTaskService::OnPrisonTaskCompleted(PrisonTask& task) {
    // Forgotten first: the handler makes the next release.
    if (PrisonTaskAdapter::Unwrap(_currentAdapter.get()) == &task)
        OnTaskCompleted(*std::exchange(_currentAdapter, nullptr));
}
