/// The desk at which the player starts a rehabilitation game.
#pragma once

#include "player/interaction/InteractableObject.h"

class OffScreenTarget;

class Pulpit final : public InteractableObject, public IActionObject {
public:
    Required<OffScreenTarget> offScreenTarget{"offScreenTarget"};
    LocalizedString commandLabel;

    // Raised by the desk's command, through OnInteracting; PerformAction does nothing.
    Event<> OnInteract;

    void SetInteractable(bool isInteractable);

    bool IsInteractable() const override { return _isInteractable; }
    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor&) override { return InteractionIcon::Talk; }
    Commands GetCommandsForInteractor(PlayerObjectsInteractor& interactor) override;
    void PerformAction() override {}

private:
    void OnInteracting() { OnInteract(); }

    // False at first, so the desk offers nothing until SetInteractable(true) is called; both
    // IsInteractable and the command list read it.
    bool _isInteractable = false;
};
