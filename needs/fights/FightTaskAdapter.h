/// Gives a fight task the face of an `ITask`. Nobody joins or leaves a fight through it.
#pragma once

#include "needs/contracts/ITask.h"
#include "tasks/model/PrisonTask.h"

class FightTask;

class FightTaskAdapter final : public Object, public ITask, public IPrisonTaskObserver {
public:
    explicit FightTaskAdapter(std::shared_ptr<FightTask> fightTask);

    const std::shared_ptr<FightTask>& WrappedTask() const { return _fightTask; }
    void CancelTask();

    NeedsTypes NeedType() const override { return NeedsTypes::None; }
    bool CanAddUnit() const override;
    void AddUnit(INeedSource&) override {}
    void RemoveUnit(INeedSource&) override {}

    void PrisonTaskCompleted(PrisonTask& task) override;
    void PrisonTaskFailed(PrisonTask& task) override;

private:
    std::shared_ptr<FightTask> _fightTask;
};
