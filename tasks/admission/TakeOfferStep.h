/// The player finds the member of staff who holds an offer and takes it from him in a dialogue.
#pragma once

#include "characters/staff/NPCInteractor.h"
#include "tasks/model/PrisonTaskStep.h"

class TakeOfferStep final : public PrisonTaskStep {
public:
    TakeOfferStep(LocalizedString title, SubtaskType taskType, NPCInteractor& officer);

    void StartStep() override;

private:
    void OnOfferChanged(IInteractionDataSource<NPCInteractionData>& source, const NPCInteractionData* offer);

    Ref<NPCInteractor> _officer;
    /// The offer he held when the step began. Any other, or none, means that it has been taken.
    const NPCInteractionData* _offer = nullptr;
};
