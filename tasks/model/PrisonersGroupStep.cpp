/*
 * Sorts prisoners into those still pending and those already served, and ends the step when nobody
 * is pending. Being served and leaving the task both go through TakeOffPending, which also stops
 * listening to the prisoner, and EndIfNobodyIsPending then chooses between completion and
 * desertion.
 */
#include "tasks/model/PrisonersGroupStep.h"

#include <utility>

#include "platform/core/Lists.h"

PrisonersGroupStep::PrisonersGroupStep(LocalizedString title, SubtaskType taskType,
                                       std::vector<Ref<Prisoner>> prisoners, OffScreenTargetList offScreenTargets)
    : PrisonTaskStep(std::move(title), taskType, std::move(offScreenTargets)), _prisoners(std::move(prisoners)) {}

void PrisonersGroupStep::StartStep() {
    _isRunning = true;
    for (const Ref<Prisoner>& prisoner : _prisoners) Watch(*prisoner);
    OnStarted();
    // Prisoners can be served before the start, so the last one may already be through. With both
    // lists empty the step stays open for prisoners who join later.
    if (!_servedPrisoners.empty()) EndIfNobodyIsPending();
}

void PrisonersGroupStep::AddPrisoner(Prisoner& prisoner) {
    if (Contains(_prisoners, &prisoner)) return;
    _prisoners.emplace_back(prisoner);
    if (_isRunning) Watch(prisoner);
}

void PrisonersGroupStep::RemovePrisoners(const std::vector<Ref<Prisoner>>& prisoners) {
    for (const Ref<Prisoner>& prisoner : prisoners) {
        // Someone already served has to leave that list too: if A was served and B is pending and
        // both go, the step is deserted, not completed.
        if (!TakeOffPending(*prisoner)) RemoveFirst(_servedPrisoners, prisoner);
    }
    EndIfNobodyIsPending();
}

void PrisonersGroupStep::MarkServed(Prisoner& prisoner) {
    if (!TakeOffPending(prisoner)) return;
    _servedPrisoners.emplace_back(prisoner);
    EndIfNobodyIsPending();
}

bool PrisonersGroupStep::TakeOffPending(Prisoner& prisoner) {
    if (!RemoveFirst(_prisoners, &prisoner)) return false;
    _subscriptions.Drop(&prisoner);
    Forget(prisoner);
    return true;
}

void PrisonersGroupStep::EndIfNobodyIsPending() {
    if (!_isRunning || !_prisoners.empty()) return;
    // Cleared before the callbacks, so that a removal made from inside them can't end the step a
    // second time.
    _isRunning = false;
    _servedPrisoners.empty() ? OnDeserted() : OnStepCompleted();
}
