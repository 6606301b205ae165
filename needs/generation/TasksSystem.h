/// Knows which units are free, hands them to the needs that wait for them, and says when to generate again.
#pragma once

#include "needs/contracts/IRoomObjectProvider.h"
#include "needs/contracts/ITask.h"

class Need;
class NeedsSystem;
struct NeedsGenerationConfig;

class TasksSystem final : public Object {
public:
    /// The oldest running need task has completed.
    Event<> OnCurrentTaskCompleted;
    /// Every unit is free and no need task is left.
    Event<> OnAllUnitsFree;
    Event<ITask&> OnTaskCreated;

    void Init(const NeedSources& units, IRoomObjectProvider& roomObjectProvider, ITaskFactory& taskFactory,
              NeedsSystem& needsSystem, const NeedsGenerationConfig& config);
    void ActivateAllUnits();
    void StartGeneration();
    void SetMaxUnitsWithNeeds(int count) { _maxUnitsWithNeeds = count; }
    void SetCurrentTask(ITask* task) { _currentTask = task; }

    /// Known, but not free until it reports its needs.
    void AddUnit(INeedSource& unit);
    void AddUnitsFromRehabilitation(const NeedSources& units);
    void SuspendUnit(INeedSource& unit);
    void RemoveUnit(INeedSource& unit);
    void RemoveUnits(const NeedSources& units);
    /// They get no further need, but stay in their tasks until they are removed.
    void ForgetUnits(const NeedSources& units);

    /// Tested before each hand-over, so one unit more than the cap can be busy.
    bool CanUseUnits() const { return GetBusyUnitsCount() <= _maxUnitsWithNeeds; }
    int GetFreeUnitsCount() const;
    int GetBusyUnitsCount() const;
    bool IsUnitReservedForNeed(const INeedSource& unit) const;
    bool IsUnitAvailableNow(const INeedSource& unit) const;
    bool CanWaitForUnit(const INeedSource& unit) const;

private:
    void OnNeedsCreated(Need& need, const NeedSources& units);
    void OnAvailableNeedsChanged(INeedSource& unit, const std::vector<NeedsTypes>& needs);
    void OnTaskCompleted(ITask& task, const NeedSources& units);
    void OnTaskCancelled(ITask& task);

    bool TryAssignSingleUnit();
    void AddUnitToNeed(INeedSource& unit, Need& need);
    NeedsTypes ResolveNeedType(INeedSource& unit, const Need& need) const;
    bool AssignUnitToTask(INeedSource& unit, Need& need, NeedsTypes kind);
    void TakeBack(INeedSource& unit, Need& need);
    /// True when it was the current one.
    bool DropTask(ITask& task);
    void Forget(INeedSource& unit);
    void RemoveFromTasks(const NeedSources& units);
    bool IsFree(const INeedSource& unit) const;
    void MarkFree(INeedSource& unit);
    void ReportIfAllFree();

    NeedSources _units;
    NeedSources _freeUnits;
    std::vector<std::shared_ptr<ITask>> _tasks;
    Ref<ITask> _currentTask;
    ITaskFactory* _taskFactory = nullptr;
    IRoomObjectProvider* _roomObjectProvider = nullptr;
    NeedsSystem* _needsSystem = nullptr;
    const NeedsGenerationConfig* _config = nullptr;
    int _maxUnitsWithNeeds = 0;
    bool _isActive = false;
    bool _suppressEvents = false;
};
