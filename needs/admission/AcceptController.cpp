/*
 * Alternates between an offer and an admission task, holding one at a time in `_acceptTask`. A
 * completed task may lead to an offer, confirmed units replace the offer with the real task, and
 * its completion or cancellation clears the way for the next round.
 */
#include "needs/admission/AcceptController.h"

#include <utility>

AcceptController::AcceptController(std::shared_ptr<IAcceptDataProvider> dataProvider,
                                   std::shared_ptr<IAcceptConfirmationService> confirmationService,
                                   std::shared_ptr<IAcceptTaskService> taskService,
                                   std::shared_ptr<IAcceptCompletionHandler> completionHandler)
    : _dataProvider(std::move(dataProvider)),
      _confirmationService(std::move(confirmationService)),
      _taskService(std::move(taskService)),
      _completionHandler(std::move(completionHandler)) {
    _taskService->OnTaskCompleted += {this, &AcceptController::OnAcceptTaskCompleted};
    _taskService->OnAnyTaskCompleted += {this, &AcceptController::OnAnyTaskCompleted};
    _confirmationService->OnConfirmed += {this, &AcceptController::GenerateTaskForUnits};
    // Comes after the subscriptions, so that a task made here is already being listened to.
    GenerateTaskForUnits(_dataProvider->GetWaitingForAcceptUnits());
}

void AcceptController::OnAnyTaskCompleted() {
    if (_acceptTask) return;
    // An empty prison completes no further task, so there is none to wait for.
    if (std::exchange(_skipNextTask, false) && _dataProvider->HasUnits()) return;
    TryGenerateAccept();
}

void AcceptController::TryGenerateAccept() {
    if (!_dataProvider->CanAccept()) return;
    auto offer = _confirmationService->RequestConfirmation(_dataProvider->GetAvailableSlotsCount());
    // If the units were confirmed during the request, `_acceptTask` already holds the real task,
    // and the placeholder must not replace it.
    if (!_acceptTask) _acceptTask = std::move(offer);
    _skipNextTask = true;
}

void AcceptController::GenerateTaskForUnits(const Acceptables& units) {
    // A selection that yields nobody ends the offer. The flag is still set, so in a prison with
    // units the next completion is skipped and the one after it may offer again.
    if (units.empty()) return ForgetTask();
    _currentUnits = units;
    for (IAcceptable* unit : units) unit->SetAsWaitingForAccept();
    _acceptTask = _taskService->GenerateAcceptTask(units);
    if (!_acceptTask) return;
    _acceptTask->OnCancelled += {this, &AcceptController::ForgetTask};
    _taskService->SetTaskFirst(*_acceptTask);
}

void AcceptController::OnAcceptTaskCompleted(ITask& task) {
    if (&task != _acceptTask.get()) return;
    // The handler gets the list by reference, so it has to run before `ForgetTask` empties it.
    if (_completionHandler) _completionHandler->OnAcceptCompleted(_currentUnits);
    ForgetTask();
}

void AcceptController::ForgetTask() {
    _acceptTask = nullptr;
    _currentUnits.clear();
}
