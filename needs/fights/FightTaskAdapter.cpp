/*
 * Turns the outcome of a wrapped fight into task events: completion reports the fighters as the
 * served units, while failure and cancelling both raise the cancelled event.
 */
#include "needs/fights/FightTaskAdapter.h"

#include "characters/prisoner/Prisoner.h"
#include "tasks/combat/StopBullingTask.h"

FightTaskAdapter::FightTaskAdapter(std::shared_ptr<FightTask> fightTask) : _fightTask(std::move(fightTask)) {
    _fightTask->AddTaskObserver(this);
}

void FightTaskAdapter::CancelTask() {
    // Observing stops first, so that whatever the fight reports while it is being ended cannot
    // raise `OnCancelled` a second time.
    _fightTask->RemoveTaskObserver(this);
    if (auto* bulling = dynamic_cast<StopBullingTask*>(_fightTask.get())) {
        bulling->CancelTask();
    } else if (_fightTask->IsStarted()) {
        _fightTask->DeinitTask();
    }
    OnCancelled(*this);
}

bool FightTaskAdapter::CanAddUnit() const {
    return !_fightTask->IsStarted();
}

void FightTaskAdapter::PrisonTaskCompleted(PrisonTask&) {
    OnCompleted(*this, UnitsOf<INeedSource>(_fightTask->Fighters()));
}

void FightTaskAdapter::PrisonTaskFailed(PrisonTask&) {
    OnCancelled(*this);
}
