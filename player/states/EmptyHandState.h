/// Empty hands can do whatever an object offers, and take a parcel from a prisoner or from the post box.
#pragma once

#include "characters/behavior/PrisonerBehaviorController.h"
#include "player/states/PlayerState.h"

class PostBox;

class EmptyHandState final : public PlayerState, public IPrisonerBehaviorEventsObserver {
public:
    using PlayerState::PlayerState;

    void OnExit() override { StopAwaitingParcel(); }
    Commands GetCommandsForObject(IInteractableObject& object) override;
    void BehaviorControllerSentEvent(PrisonerBehaviorController& controller, const IBehaviorEvent& event) override;

private:
    void AskForParcel(Prisoner* prisoner);
    void StopAwaitingParcel();
    void TakeParcelFrom(PostBox& postBox);

    /// Of the prisoner who is bringing out his parcel.
    Ref<PrisonerBehaviorController> _prisonerBehaviorController;
};
