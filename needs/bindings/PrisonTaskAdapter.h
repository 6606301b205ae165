/// Gives a prison task the face of an `ITask`.
#pragma once

#include "needs/contracts/ITask.h"
#include "tasks/model/PrisonTask.h"

class Prisoner;
class PrisonersTask;
class SteppedPrisonersTask;

/// It shares the task, but the task does not keep it alive: whoever wants its events holds it.
class PrisonTaskAdapter final : public Object, public ITask, public IPrisonTaskObserver {
public:
    PrisonTaskAdapter(std::shared_ptr<PrisonersTask> prisonersTask, NeedsTypes needType);

    const std::shared_ptr<PrisonersTask>& GetWrappedTask() const { return _prisonersTask; }
    /// Null unless `task` is one of these adapters.
    static PrisonTask* Unwrap(const ITask* task);

    NeedsTypes NeedType() const override { return _needType; }
    bool CanAddUnit() const override;
    void AddUnit(INeedSource& unit) override;
    void RemoveUnit(INeedSource& unit) override;

    void PrisonTaskCompleted(PrisonTask& task) override;
    void PrisonTaskFailed(PrisonTask& task) override;

private:
    SteppedPrisonersTask* Stepped() const;
    void HandlePrisonerRemoved(Prisoner& prisoner);
    void StopObserving();

    std::shared_ptr<PrisonersTask> _prisonersTask;
    NeedsTypes _needType;
    NeedSources _units;
};
