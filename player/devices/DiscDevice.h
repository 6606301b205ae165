/// A disc player. A task opens it, the player puts a disc in, and its TV shows what is on the disc.
#pragma once

#include "player/objects/Disc.h"

class DiscDeviceAnimator;
class TV;

NAMED_ENUM(DiscDeviceState, Off, Opened, Playing);

class DiscDevice final : public InteractableObject {
public:
    LocalizedString commandTitle;
    Required<TV> tvObject{"tvObject"};
    Required<DiscDeviceAnimator> animator{"animator"};
    Required<OffScreenTarget> offScreenTarget{"offScreenTarget"};
    DiscType discType = DiscType::Film;

    Event<DiscDeviceState> OnStateChanged;

    DiscDeviceState State() const { return _state; }
    /// From the moment a disc goes in until its media ends: it plays, or will once the drawer has closed.
    bool HasDisc() const { return _config; }
    /// Does nothing while it has a disc: opening would cut the closing drawer short, and the disc would never play.
    void Open();

    /// Empty hands can do nothing with it; hands that carry something ask it all the same.
    bool IsInteractable() const override { return false; }
    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor&) override { return InteractionIcon::Give; }
    Commands GetCommandsForInteractor(PlayerObjectsInteractor& interactor) override;

private:
    void ChangeState(DiscDeviceState state);
    void OnOpened();
    void OnDiscInserted(Disc& disc);
    void OnClosed();
    void OnMediaCompleted();

    DiscDeviceState _state = DiscDeviceState::Off;
    /// Set while it has a disc.
    const MediaConfig* _config = nullptr;
};
