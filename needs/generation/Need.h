/// A want of one or more units. Each waits until it is handed to a task; the need ends when it has no unit left.
#pragma once

#include "needs/contracts/ITask.h"

class Need : public Object {
public:
    Event<Need&> OnNeedCompleted;

    NeedsTypes NeedType() const { return _needType; }
    /// One of its tasks has completed.
    bool WasExecuted() const { return _wasExecuted; }

    const NeedSources& GetWaitingUnits() const { return _waitingUnits; }
    const NeedSources& GetAssignedUnits() const { return _assignedUnits; }
    int GetWaitingUnitsCount() const;
    bool IsWaitingForUnit(const INeedSource& unit) const;
    bool HasUnit(const INeedSource& unit) const;

    /// From waiting to assigned.
    void AssignUnit(INeedSource& unit);
    bool RemoveWaitingUnit(INeedSource& unit);
    void RemoveAssignedUnit(INeedSource& unit);

    /// The task that a further unit should join, or none.
    virtual ITask* GetTaskByType(NeedsTypes needType) const = 0;
    /// `units` are those that the task was made for: they leave the need if it fails.
    void SetTask(std::shared_ptr<ITask> task, NeedSources units = {});
    void JoinTask(ITask& task, INeedSource& unit);

protected:
    Need(NeedsTypes needType, NeedSources units);

    /// Any kind when none is given.
    ITask* FindJoinableTask(std::optional<NeedsTypes> kind) const;

private:
    struct Attachment {
        std::shared_ptr<ITask> task;
        NeedSources units;
    };

    void HandleTaskCompleted(ITask& task, const NeedSources& units);
    void HandleUnitRemoved(ITask& task, INeedSource& unit);
    /// Completed or failed, it takes its units with it.
    void OnTaskRemoved(ITask& task);
    void CompleteIfEmpty();

    NeedsTypes _needType;
    NeedSources _waitingUnits;
    NeedSources _assignedUnits;
    std::vector<Attachment> _tasks;
    bool _wasExecuted = false;
    bool _hasEnded = false;
};

/// A need of one regular kind.
class DefaultNeed final : public Need {
public:
    DefaultNeed(NeedsTypes needType, NeedSources units) : Need(needType, std::move(units)) {}

    ITask* GetTaskByType(NeedsTypes) const override { return FindJoinableTask(std::nullopt); }
};

/// Sends units to other rooms. They may go different ways, so each joins only a task of its own kind.
class TransitionNeed final : public Need {
public:
    explicit TransitionNeed(NeedSources units) : Need(NeedsTypes::Transit, std::move(units)) {}

    ITask* GetTaskByType(NeedsTypes needType) const override { return FindJoinableTask(needType); }
    void SetTasks(const std::vector<std::shared_ptr<ITask>>& tasks);
};
