/// Offers a player who has been knocked out to get up on the spot for an advert, or to accept the defeat.
#pragma once

#include "foundation/patterns/Observator.h"
#include "ui/GUIPopover.h"
#include "ui/defeat/IGUIDefeatPopoverObserver.h"

class AdsController;
class Button;
class SFXAudioSource;

class GUIDefeatPopover final : public UI::GUIPopover, public Observable<IGUIDefeatPopoverObserver> {
public:
    Required<Button> recoverButton{"recoverButton"};
    Required<Button> defeatButton{"defeatButton"};
    Required<SFXAudioSource> defeatAudioSource{"defeatAudioSource"};

    using GUIPopover::Init;
    void Init(AdsController& adsController);

private:
    void WillShow() override;
    void OnRecover();
    void OnDefeat();
    void SetButtonsInteractable(bool areInteractable);

    AdsController* _adsController = nullptr;
};
