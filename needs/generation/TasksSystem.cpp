/*
 * Splits the known units into free and busy, and hands free ones to the needs that wait for them
 * while the cap allows it. A hand-over starts from a new need or from a unit that reports its
 * needs. Both ways lead to AddUnitToNeed, which gives the unit a need and then a running or a new
 * task, or takes him back. A task that ends leaves _tasks through DropTask, which also moves
 * _currentTask on. Init must come first, because the rest works through the pointers it stores.
 */
#include "needs/generation/TasksSystem.h"

#include "foundation/extensions/EnumerableExtensions.h"
#include "needs/generation/NeedsGenerationConfig.h"
#include "needs/generation/NeedsLog.h"
#include "needs/generation/NeedsSystem.h"

void TasksSystem::Init(const NeedSources& units, IRoomObjectProvider& roomObjectProvider, ITaskFactory& taskFactory,
                       NeedsSystem& needsSystem, const NeedsGenerationConfig& config) {
    _roomObjectProvider = &roomObjectProvider;
    _taskFactory = &taskFactory;
    _needsSystem = &needsSystem;
    _config = &config;
    for (INeedSource* unit : units) AddUnit(*unit);
    needsSystem.OnNeedCreated += {this, &TasksSystem::OnNeedsCreated};
}

void TasksSystem::ActivateAllUnits() {
    for (INeedSource* unit : _units) MarkFree(*unit);
}

void TasksSystem::StartGeneration() {
    _isActive = true;
    OnAllUnitsFree();
}

void TasksSystem::AddUnit(INeedSource& unit) {
    if (Contains(_units, &unit)) return;
    _units.emplace_back(unit);
    unit.OnAvailableNeedsChanged += {this, &TasksSystem::OnAvailableNeedsChanged};
}

// These units are free at once, whereas one from AddUnit counts as busy until it reports its
// needs. A unit that is already known keeps its state.
void TasksSystem::AddUnitsFromRehabilitation(const NeedSources& units) {
    for (INeedSource* unit : units) {
        if (Contains(_units, unit)) continue;
        AddUnit(*unit);
        MarkFree(*unit);
    }
    ReportIfAllFree();
}

// The unit stays in _units with its subscription, so it counts as busy until it next reports its
// needs.
void TasksSystem::SuspendUnit(INeedSource& unit) {
    RemoveFirst(_freeUnits, &unit);
    RemoveFromTasks({unit});
}

void TasksSystem::RemoveUnit(INeedSource& unit) {
    if (!Contains(_units, &unit)) return;
    Forget(unit);
    RemoveFromTasks({unit});
    ReportIfAllFree();
}

void TasksSystem::RemoveUnits(const NeedSources& units) {
    // If taking a unit out completes the current task, OnCurrentTaskCompleted stays silent, so
    // nobody reacts to a half-removed batch.
    _suppressEvents = true;
    ForgetUnits(units);
    // The whole list is passed, so units that ForgetUnits dropped earlier still leave their tasks
    // here.
    RemoveFromTasks(units);
    _suppressEvents = false;
    ReportIfAllFree();
}

void TasksSystem::ForgetUnits(const NeedSources& units) {
    for (INeedSource* unit : units) {
        if (Contains(_units, unit)) Forget(*unit);
    }
}

int TasksSystem::GetFreeUnitsCount() const {
    return Count(_freeUnits);
}

int TasksSystem::GetBusyUnitsCount() const {
    // Whoever is not free is busy, with or without a task: of 5 known units with 2 free, 3 are
    // busy.
    return Count(_units) - Count(_freeUnits);
}

bool TasksSystem::IsUnitReservedForNeed(const INeedSource& unit) const {
    return std::ranges::any_of(_needsSystem->ActiveNeeds(),
                               [&](const auto& need) { return need->IsWaitingForUnit(unit); });
}

bool TasksSystem::IsUnitAvailableNow(const INeedSource& unit) const {
    return IsFree(unit) && !IsUnitReservedForNeed(unit);
}

bool TasksSystem::CanWaitForUnit(const INeedSource& unit) const {
    return !IsFree(unit) && !IsUnitReservedForNeed(unit);
}

void TasksSystem::OnNeedsCreated(Need& need, const NeedSources& units) {
    // Walks a reversed copy, so [A, B, C] is handed over as C, B, A. A hand-over can change who is
    // free and what the need waits for, so both are tested again for each unit.
    for (INeedSource* unit : NeedSources(units.rbegin(), units.rend())) {
        if (!CanUseUnits()) return;
        if (IsFree(*unit) && need.IsWaitingForUnit(*unit)) AddUnitToNeed(*unit, need);
    }
}

void TasksSystem::OnAvailableNeedsChanged(INeedSource& unit, const std::vector<NeedsTypes>&) {
    if (!IsFree(unit) && Contains(_units, &unit)) {
        MarkFree(unit);
        NeedsLog::Write("Unit id: " + unit.LogName() + " is now free");
        NeedsLog::WriteAvailableNeeds(unit);
    }
    // Before StartGeneration a report only marks the unit free. Afterwards one report can lead to
    // several hand-overs, until no free unit fits or the cap is passed.
    if (!_isActive) return;
    while (CanUseUnits() && TryAssignSingleUnit()) continue;
    ReportIfAllFree();
}

void TasksSystem::OnTaskCompleted(ITask& task, const NeedSources&) {
    if (DropTask(task) && !_suppressEvents) OnCurrentTaskCompleted();
}

void TasksSystem::OnTaskCancelled(ITask& task) {
    DropTask(task);
}

bool TasksSystem::TryAssignSingleUnit() {
    // The unit freed last is tried first, against the needs in creation order. The search ends
    // after one hand-over, because that changes _freeUnits, and the caller starts afresh.
    for (int i = Count(_freeUnits) - 1; i >= 0; --i) {
        INeedSource& unit = *_freeUnits[i];
        for (const std::shared_ptr<Need>& need : _needsSystem->ActiveNeeds()) {
            if (!need->IsWaitingForUnit(unit)) continue;
            AddUnitToNeed(unit, *need);
            return true;
        }
    }
    return false;
}

void TasksSystem::AddUnitToNeed(INeedSource& unit, Need& need) {
    need.AssignUnit(unit);
    RemoveFirst(_freeUnits, &unit);
    const NeedsTypes kind = ResolveNeedType(unit, need);
    unit.SetCurrentNeed(PrisonerNeed(kind));

    // He drops a need that he cannot serve: no seat is free, or he is in the target room already.
    if (!unit.HasNeed(kind)) return TakeBack(unit, need);
    if (!AssignUnitToTask(unit, need, kind)) {
        // With a current need left on him, TakeBack would not mark him free, and he would stay
        // busy without a task.
        unit.SetCurrentNeed(std::nullopt);
        return TakeBack(unit, need);
    }
    NeedsLog::Write("Unit id: " + unit.LogName() + " start task: " + EnumName(need.NeedType()));
    NeedsLog::WriteAvailableNeeds(unit);
}

NeedsTypes TasksSystem::ResolveNeedType(INeedSource& unit, const Need& need) const {
    if (need.NeedType() != NeedsTypes::Transit) return need.NeedType();

    std::vector<NeedsTypes> ways;
    for (NeedsTypes kind : unit.GetAvailableNeeds()) {
        if (Contains(_config->transitionNeeds, kind)) ways.push_back(kind);
    }
    // Transit is replaced by a random choice among the transition kinds he has now, or by the
    // first configured one if he has none. transitionNeeds must therefore not be empty.
    const NeedsTypes way = ways.empty() ? _config->transitionNeeds.front() : EnumerableExtensions::RandomObject(ways);
    if (IRoom* target = _roomObjectProvider->GetTargetTransitRoom(way)) unit.OnTransitChosen(*target);
    return way;
}

bool TasksSystem::AssignUnitToTask(INeedSource& unit, Need& need, NeedsTypes kind) {
    if (ITask* running = need.GetTaskByType(kind)) {
        need.JoinTask(*running, unit);
        return true;
    }
    const std::shared_ptr<ITask> task = _taskFactory->CreateTask({unit}, kind);
    if (!task) return false;

    // This system hears of the task's end before the need does, and both listen before the task is started, which
    // can also end it.
    _tasks.push_back(task);
    task->OnCompleted += {this, &TasksSystem::OnTaskCompleted};
    task->OnCancelled += {this, &TasksSystem::OnTaskCancelled};
    need.SetTask(task, {unit});
    OnTaskCreated(*task);
    // The task may have ended since it was added. DropTask has then removed it from _tasks, and it
    // must not become current.
    if (!_currentTask && Contains(_tasks, task)) _currentTask = task;
    return true;
}

void TasksSystem::TakeBack(INeedSource& unit, Need& need) {
    need.RemoveAssignedUnit(unit);
    if (!unit.CurrentNeed()) MarkFree(unit);
}

bool TasksSystem::DropTask(ITask& task) {
    RemoveFirst(_tasks, &task);
    if (_currentTask != &task) return false;
    // New tasks go to the back, so the front is the oldest. With [T1, T2, T3] and T1 current,
    // dropping T1 makes T2 current, while dropping T2 changes nothing here and returns false.
    _currentTask = _tasks.empty() ? nullptr : _tasks.front().get();
    return true;
}

void TasksSystem::Forget(INeedSource& unit) {
    // Unsubscribed first, so nothing that clearing his need raises can bring him back through
    // OnAvailableNeedsChanged.
    unit.OnAvailableNeedsChanged -= {this, &TasksSystem::OnAvailableNeedsChanged};
    RemoveFirst(_units, &unit);
    RemoveFirst(_freeUnits, &unit);
    unit.SetCurrentNeed(std::nullopt);
}

void TasksSystem::RemoveFromTasks(const NeedSources& units) {
    // Walks a copy, because a task that ends when it loses a unit is erased from _tasks by
    // DropTask.
    for (const std::shared_ptr<ITask>& task : std::vector(_tasks)) {
        for (INeedSource* unit : units) task->RemoveUnit(*unit);
    }
}

bool TasksSystem::IsFree(const INeedSource& unit) const {
    return Contains(_freeUnits, &unit);
}

void TasksSystem::MarkFree(INeedSource& unit) {
    if (!IsFree(unit)) _freeUnits.emplace_back(unit);
}

void TasksSystem::ReportIfAllFree() {
    // This also holds with no units and no tasks at all, so removing the last unit raises the
    // event.
    if (GetBusyUnitsCount() == 0 && _tasks.empty()) OnAllUnitsFree();
}
