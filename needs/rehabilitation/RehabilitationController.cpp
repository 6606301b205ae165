/*
 * Runs one rehabilitation at a time, from a waiting ticket to the report that it is done.
 * TryGenerate picks the room and the queued prisoners and asks the service for a task, which _task
 * then holds until it completes or is cancelled. After either end, or a failed attempt,
 * _skipNextGeneration blocks new attempts until OnAnyTaskCompleted clears it. Init checks the
 * saved room ids before it subscribes, and fills the queue before the first attempt.
 */
#include "needs/rehabilitation/RehabilitationController.h"

#include <utility>

#include <fmt/core.h>

#include "foundation/logging/DTDebug.h"
#include "platform/storage/JsonRecord.h"

RehabilitationController::RehabilitationController(std::vector<IRehabilitationObject*> objects,
                                                   IGenerationHandler& generationHandler,
                                                   IRehabilitationUnitProvider& unitProvider,
                                                   std::shared_ptr<IRehabilitationDataProvider> dataProvider,
                                                   std::shared_ptr<IRehabilitationTaskService> taskService)
    : _objects(std::move(objects)),
      _generationHandler(generationHandler),
      _unitProvider(unitProvider),
      _dataProvider(std::move(dataProvider)),
      _taskService(std::move(taskService)) {
    for (const IRehabilitationObject* object : _objects) {
        // FindObject returns the first room with an id, so with ids 1, 2, 1 the third room finds
        // the first one instead of itself and is refused.
        if (FindObject(object->ID()) != object)
            throw std::invalid_argument("Two rehabilitation rooms have the id " + std::to_string(object->ID()));
    }
}

void RehabilitationController::Init() {
    // The rooms take turns, so one that is not there would stop every rehabilitation once its turn came.
    for (const int id : _dataProvider->GetRehabilitationObjectsId()) {
        if (!FindObject(id))
            throw JsonError(
                fmt::format("RehabilitationData.json: RehabilitationsObjectsId {} is no rehabilitation room", id));
    }
    _taskService->OnTaskCompleted += {this, &RehabilitationController::OnTaskCompleted};
    _taskService->OnAnyTaskCompleted += {this, &RehabilitationController::OnAnyTaskCompleted};
    _generationHandler.OnCanGenerate += {this, &RehabilitationController::TryGenerate};
    _dataProvider->AddUnitsToRehabilitation();
    TryGenerate();
}

void RehabilitationController::TryGenerate() {
    if (_task || _skipNextGeneration || !_dataProvider->CanGenerate()) return;
    IRehabilitationObject* room = FindObject(_dataProvider->GetCurrentRehabilitationObjectId());
    if (!room) return;

    // All the ids asked for are kept, even those for which no unit is found. If 7 of [4, 7, 9] is
    // missing, the task gets two units, but completion still reports three ids.
    _taskData = {_dataProvider->GetRehabilitationUnitsId(room->UnitsCount()), room->ID()};
    const RehabilitationUnits units = _unitProvider.GetUnits(_taskData.unitsId);
    if (!units.empty()) _task = _taskService->GenerateRehabilitationTask(units, *room);
    if (_task) {
        // A cancelled task never reaches OnRehabilitationCompleted, so its ticket is not spent.
        _task->OnCancelled += {this, &RehabilitationController::ForgetTask};
    } else {
        // The ticket is kept, and the next completion tries again.
        _skipNextGeneration = true;
    }
}

IRehabilitationObject* RehabilitationController::GetObjectByPrisonerId(int prisonerId) const {
    return _task && Contains(_taskData.unitsId, prisonerId) ? FindObject(_taskData.rehabilitationObjectId) : nullptr;
}

void RehabilitationController::NotifyMiniGameCompleteConfirmed() {
    _observator.Notify(&IRehabilitationObserver::OnMiniGameCompleteConfirmed, *this);
}

IRehabilitationObject* RehabilitationController::FindObject(int id) const {
    for (IRehabilitationObject* object : _objects) {
        if (object->ID() == id) return object;
    }
    return nullptr;
}

void RehabilitationController::OnTaskCompleted(ITask& task) {
    if (&task != _task.get()) return;
    // The copy keeps the finished ids for the calls below, whatever happens to _taskData in the
    // meantime.
    const RehabilitationTaskData finished = _taskData;
    // Comes before the data changes, so a TryGenerate raised by them finds the flag set and
    // returns.
    ForgetTask();
    _dataProvider->OnRehabilitationCompleted(finished.unitsId);

    std::string ids;
    for (int id : finished.unitsId) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    DTDebug::Log("Rehabilitation complete for units with id: " + ids, DTLogLayers::Rehab, DTLogMessageType::Info, {},
                 "[REHABILITATION]");
    _observator.Notify(&IRehabilitationObserver::OnRehabilitationTaskCompleted, *this, finished);
}

void RehabilitationController::ForgetTask() {
    _task = nullptr;
    _skipNextGeneration = true;
}

void RehabilitationController::OnAnyTaskCompleted() {
    // The flag is cleared before the call, since TryGenerate returns at once while it is set. A
    // failed attempt sets it again and so waits for one more task.
    if (std::exchange(_skipNextGeneration, false)) TryGenerate();
}
