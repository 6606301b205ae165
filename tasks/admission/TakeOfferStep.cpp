/*
 * Remembers the officer's offer at the start and finishes as soon as he reports a different one or
 * none.
 */
#include "tasks/admission/TakeOfferStep.h"

#include <utility>

#include "ui/markers/OffScreenTarget.h"

TakeOfferStep::TakeOfferStep(LocalizedString title, SubtaskType taskType, NPCInteractor& officer)
    : PrisonTaskStep(std::move(title), taskType, officer.offScreenTarget.Get()), _officer(officer) {}

void TakeOfferStep::StartStep() {
    _offer = _officer->CurrentInteractionData();
    // With no offer there is nothing to take, so the step ends without listening.
    if (!_offer) return Finish();
    _subscriptions.Listen(*_officer, _officer->OnInteractionDataChanged, {this, &TakeOfferStep::OnOfferChanged});
}

void TakeOfferStep::OnOfferChanged(IInteractionDataSource<NPCInteractionData>&, const NPCInteractionData* offer) {
    // Offers are compared by address, so a repeated report of the same one changes nothing.
    if (offer != _offer) Finish();
}
