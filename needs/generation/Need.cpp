/*
 * Moves units from waiting to assigned and then out of the need, and reports its end once both
 * lists are empty. Units are assigned and withdrawn from outside, while the events of the attached
 * tasks take them out when a task completes, is cancelled or loses a unit.
 */
#include "needs/generation/Need.h"

#include <utility>

#include "platform/core/Lists.h"

Need::Need(NeedsTypes needType, NeedSources units) : _needType(needType), _waitingUnits(std::move(units)) {}

int Need::GetWaitingUnitsCount() const {
    return Count(_waitingUnits);
}

bool Need::IsWaitingForUnit(const INeedSource& unit) const {
    return Contains(_waitingUnits, &unit);
}

bool Need::HasUnit(const INeedSource& unit) const {
    return IsWaitingForUnit(unit) || Contains(_assignedUnits, &unit);
}

void Need::AssignUnit(INeedSource& unit) {
    // A unit that is not waiting is ignored, so nobody is assigned twice.
    if (RemoveFirst(_waitingUnits, &unit)) _assignedUnits.emplace_back(unit);
}

bool Need::RemoveWaitingUnit(INeedSource& unit) {
    if (!RemoveFirst(_waitingUnits, &unit)) return false;
    CompleteIfEmpty();
    return true;
}

void Need::RemoveAssignedUnit(INeedSource& unit) {
    RemoveFirst(_assignedUnits, &unit);
    CompleteIfEmpty();
}

void Need::SetTask(std::shared_ptr<ITask> task, NeedSources units) {
    task->OnCompleted += {this, &Need::HandleTaskCompleted};
    task->OnCancelled += {this, &Need::OnTaskRemoved};
    task->OnUnitRemoved += {this, &Need::HandleUnitRemoved};
    // Recording the units does not assign them; that takes a call of `AssignUnit`.
    _tasks.push_back({std::move(task), std::move(units)});
}

void Need::JoinTask(ITask& task, INeedSource& unit) {
    for (Attachment& attached : _tasks) {
        // Recorded before the task hears of the unit, so that a task ending inside `AddUnit` takes
        // the newcomer with it.
        if (attached.task.get() == &task) attached.units.emplace_back(unit);
    }
    task.AddUnit(unit);
}

ITask* Need::FindJoinableTask(std::optional<NeedsTypes> kind) const {
    for (const Attachment& attached : _tasks) {
        if ((!kind || attached.task->NeedType() == kind) && attached.task->CanAddUnit()) return attached.task.get();
    }
    return nullptr;
}

void Need::HandleTaskCompleted(ITask& task, const NeedSources& units) {
    // Set first, because the removal below may end the need, and listeners then read
    // `WasExecuted`.
    _wasExecuted = true;
    // The task reports who was served, which may differ from the units recorded at its attachment.
    // Both groups leave the need.
    for (const Ref<INeedSource>& unit : units) RemoveFirst(_assignedUnits, unit);
    OnTaskRemoved(task);
}

void Need::HandleUnitRemoved(ITask&, INeedSource& unit) {
    RemoveAssignedUnit(unit);
}

void Need::OnTaskRemoved(ITask& task) {
    task.OnCompleted -= {this, &Need::HandleTaskCompleted};
    task.OnCancelled -= {this, &Need::OnTaskRemoved};
    task.OnUnitRemoved -= {this, &Need::HandleUnitRemoved};
    std::erase_if(_tasks, [&](const Attachment& attached) {
        if (attached.task.get() != &task) return false;
        for (const Ref<INeedSource>& unit : attached.units) RemoveFirst(_assignedUnits, unit);
        return true;
    });
    CompleteIfEmpty();
}

void Need::CompleteIfEmpty() {
    // The flag is tested last, so it is set only when both lists are empty, and the event is
    // raised once at most. With one unit waiting and one assigned, withdrawing the first leaves
    // the need open.
    if (_waitingUnits.empty() && _assignedUnits.empty() && !std::exchange(_hasEnded, true)) OnNeedCompleted(*this);
}

void TransitionNeed::SetTasks(const std::vector<std::shared_ptr<ITask>>& tasks) {
    // Attached without units, so a failing task takes along only those who joined it through
    // `JoinTask`.
    for (const std::shared_ptr<ITask>& task : tasks) SetTask(task);
}
