/// A task as need generation sees it, and the factory that makes one for a need.
#pragma once

#include <memory>

#include "needs/contracts/INeedSource.h"

class ITask {
public:
    /// With the units that it had at the end.
    Event<ITask&, const NeedSources&> OnCompleted;
    /// It failed or was cancelled.
    Event<ITask&> OnCancelled;
    /// A unit left before the end.
    Event<ITask&, INeedSource&> OnUnitRemoved;

    virtual ~ITask() = default;

    virtual NeedsTypes NeedType() const = 0;
    virtual bool CanAddUnit() const = 0;
    virtual void AddUnit(INeedSource& unit) = 0;
    virtual void RemoveUnit(INeedSource& unit) = 0;
    virtual void SetAsCurrentTask(bool /*isCurrent*/) {}
    virtual void CompleteTask() {}
};

class ITaskFactory {
public:
    virtual ~ITaskFactory() = default;

    /// None when no task can be made for that need or those units.
    virtual std::shared_ptr<ITask> CreateTask(const NeedSources& units, NeedsTypes needType) = 0;
};
