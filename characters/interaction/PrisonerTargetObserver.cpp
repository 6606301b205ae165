/*
 * Works out whether the player can help this prisoner, for the base observer to report. The
 * interactor's data says whether he has a task or waits for an object, and the player's hands say
 * whether something he can take is being carried. Both are kept as flags, which `ShouldObserve`
 * combines with the distance when the base class asks.
 */
#include "characters/interaction/PrisonerTargetObserver.h"

#include "characters/prisoner/Prisoner.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "foundation/interaction/PrisonerInteractionData.h"
#include "player/interaction/PlayerObjectsInteractor.h"

PrisonerTargetObserver::PrisonerTargetObserver(Prisoner& prisoner, PlayerObjectsInteractor& interactor,
                                               Callback<bool> onStatusChanged)
    : TargetObserver(prisoner.Node(), interactor, prisoner.Config().maxObservationDistance, std::move(onStatusChanged)),
      _prisoner(prisoner) {}

void PrisonerTargetObserver::PrisonerInteractionDataChanged(PrisonerInteractor&, const PrisonerInteractionData* data) {
    _hasTask = data && data->interType == PrisonerInteractionData::InteractionType::Task;
    // A task comes first: with one present, an expected object in the same data is left aside.
    _isWaitingObject = data && !_hasTask && data->expectedObject != ExpectedObject::None;
    UpdateObservingStatus();
}

bool PrisonerTargetObserver::ShouldObserve() const {
    // A task needs the player's hands free, an awaited object needs them holding something the
    // prisoner can take.
    const bool canHelp = (_hasTask && !_isPlayerHandsBusy) || (_isWaitingObject && _isPlayerHaveExpectedObject);
    return canHelp && CheckDistance();
}

void PrisonerTargetObserver::OnActivated() {
    PrisonerInteractor& interactor = _prisoner->Interactor();
    interactor.AddInteractionDataObserver(this);
    // The hands come first, because the next call evaluates `ShouldObserve`, which reads the flag
    // set here.
    OnPlayerHandsStateChanged();
    PrisonerInteractionDataChanged(interactor, interactor.CurrentInteractionData());
}

void PrisonerTargetObserver::OnDeactivated() {
    _prisoner->Interactor().RemoveInteractionDataObserver(this);
}

void PrisonerTargetObserver::OnPlayerHandsStateChanged() {
    _isPlayerHaveExpectedObject =
        _isPlayerHandsBusy && _prisoner->Interactor().CheckCanTakeObject(_interactor->PickedObject());
}
