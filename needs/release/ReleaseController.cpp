/*
 * Holds at most one release task. It attempts a release on construction, when a rehabilitation
 * task completes while no release is pending, and after each completed release. An attempt ends
 * quietly when there are no units or the service makes no task.
 */
#include "needs/release/ReleaseController.h"

ReleaseController::ReleaseController(std::shared_ptr<IReleaseDataProvider> dataProvider,
                                     std::shared_ptr<IReleaseTaskService> taskService,
                                     std::shared_ptr<IReleaseCompletionHandler> completionHandler,
                                     IRehabilitationSource& rehabilitationSource)
    : _dataProvider(std::move(dataProvider)),
      _taskService(std::move(taskService)),
      _completionHandler(std::move(completionHandler)) {
    rehabilitationSource.AddObserver(this);
    _taskService->OnTaskCompleted += {this, &ReleaseController::OnTaskCompleted};
    TryGenerateRelease();
}

void ReleaseController::OnRehabilitationTaskCompleted(IRehabilitationSource&, const RehabilitationTaskData&) {
    if (!_releaseTask) TryGenerateRelease();
}

void ReleaseController::TryGenerateRelease() {
    if (!_dataProvider->HasUnitsForRelease()) return;
    _currentUnitsId = _dataProvider->GetUnitsReadyForRelease();
    if (_currentUnitsId.empty()) return;

    _releaseTask = _taskService->GenerateReleaseTask(_currentUnitsId);
    if (!_releaseTask) return;
    // A cancelled task is only forgotten; the next attempt waits for a rehabilitation task to
    // complete.
    _releaseTask->OnCancelled += {this, &ReleaseController::ForgetTask};
    _taskService->SetTaskFirst(*_releaseTask);
}

void ReleaseController::OnTaskCompleted(ITask& task) {
    if (&task != _releaseTask.get()) return;
    // The handler needs the ids, so they are cleared only afterwards. Forgetting comes before the
    // next attempt, or it would drop the new task.
    _completionHandler->OnReleaseCompleted(_currentUnitsId);
    ForgetTask();
    TryGenerateRelease();
}

void ReleaseController::ForgetTask() {
    _releaseTask = nullptr;
    _currentUnitsId.clear();
}
