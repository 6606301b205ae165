/// A prisoner watches a player who is near and can help him now.
#pragma once

#include "characters/interaction/PrisonerInteractor.h"
#include "characters/interaction/TargetObserver.h"

// The base class follows the player's hands; this one adds the prisoner's interaction data, to
// which it is subscribed only while active.
class PrisonerTargetObserver final : public TargetObserver, public IPrisonerInteractionDataObserver {
public:
    PrisonerTargetObserver(Prisoner& prisoner, PlayerObjectsInteractor& interactor, Callback<bool> onStatusChanged);

    void PrisonerInteractionDataChanged(PrisonerInteractor& interactor, const PrisonerInteractionData* data) override;

private:
    bool ShouldObserve() const override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnPlayerHandsStateChanged() override;

    Ref<Prisoner> _prisoner;
    bool _hasTask = false;
    // Not set together with `_hasTask`, which takes precedence.
    bool _isWaitingObject = false;
    // Worked out on activation and when the hands change, not each time the status is asked for.
    bool _isPlayerHaveExpectedObject = false;
};
