/*
 * Translates between a prison task and the unit-based events of ITask. Calls go down to the task,
 * its observer callbacks and removal event come back up, and _units mirrors who is taking part.
 * Completion or failure ends the observation.
 */
#include "needs/bindings/PrisonTaskAdapter.h"

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/SteppedPrisonersTask.h"

// The units are read from the member, since the parameter has been moved from by then. This relies
// on _prisonersTask being declared before _units.
PrisonTaskAdapter::PrisonTaskAdapter(std::shared_ptr<PrisonersTask> prisonersTask, NeedsTypes needType)
    : _prisonersTask(std::move(prisonersTask)),
      _needType(needType),
      _units(UnitsOf<INeedSource>(_prisonersTask->GetPrisoners())) {
    _prisonersTask->AddTaskObserver(this);
    if (Stepped()) Stepped()->OnPrisonerRemoved += {this, &PrisonTaskAdapter::HandlePrisonerRemoved};
}

PrisonTask* PrisonTaskAdapter::Unwrap(const ITask* task) {
    const auto* adapter = dynamic_cast<const PrisonTaskAdapter*>(task);
    return adapter ? adapter->_prisonersTask.get() : nullptr;
}

bool PrisonTaskAdapter::CanAddUnit() const {
    return Stepped() ? Stepped()->CanAddPrisoner() : _prisonersTask->CurrentStepIndex() == 0;
}

void PrisonTaskAdapter::AddUnit(INeedSource& unit) {
    auto* prisoner = dynamic_cast<Prisoner*>(&unit);
    if (!prisoner || !CanAddUnit()) return;
    _units.emplace_back(unit);
    if (Stepped()) Stepped()->AddPrisoner(*prisoner);
}

void PrisonTaskAdapter::RemoveUnit(INeedSource& unit) {
    auto* prisoner = dynamic_cast<Prisoner*>(&unit);
    if (!prisoner || !Contains(_units, &unit)) return;
    if (Stepped()) {
        // The list is left alone here: the task's removal event reaches HandlePrisonerRemoved,
        // which updates it. A removal that starts inside the task takes the same path.
        Stepped()->RemovePrisonersFromTask({prisoner});
    } else {
        HandlePrisonerRemoved(*prisoner);
    }
}

void PrisonTaskAdapter::PrisonTaskCompleted(PrisonTask&) {
    StopObserving();
    // Handlers get a copy, so the list they read stays whole even if one of them removes a unit.
    OnCompleted(*this, NeedSources(_units));
}

void PrisonTaskAdapter::PrisonTaskFailed(PrisonTask&) {
    StopObserving();
    OnCancelled(*this);
}

SteppedPrisonersTask* PrisonTaskAdapter::Stepped() const {
    return dynamic_cast<SteppedPrisonersTask*>(_prisonersTask.get());
}

void PrisonTaskAdapter::HandlePrisonerRemoved(Prisoner& prisoner) {
    INeedSource& unit = prisoner;
    RemoveFirst(_units, &unit);
    OnUnitRemoved(*this, unit);
}

void PrisonTaskAdapter::StopObserving() {
    _prisonersTask->RemoveTaskObserver(this);
    if (Stepped()) Stepped()->OnPrisonerRemoved -= {this, &PrisonTaskAdapter::HandlePrisonerRemoved};
}
