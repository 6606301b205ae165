/*
 * Passes the player's choice on to the observers: defeat at once, recovery only after a rewarded
 * advert. It doesn't hide itself after either choice.
 */
#include "ui/defeat/GUIDefeatPopover.h"

#include "foundation/sound/SFXAudioSource.h"
#include "platform/canvas/Button.h"
#include "platform/core/Callback.h"
#include "services/game/ads/AdPlacement.h"
#include "services/game/ads/AdsController.h"

void GUIDefeatPopover::Init(AdsController& adsController) {
    _adsController = &adsController;
    recoverButton->OnClick += {this, &GUIDefeatPopover::OnRecover};
    defeatButton->OnClick += {this, &GUIDefeatPopover::OnDefeat};
}

void GUIDefeatPopover::WillShow() {
    defeatAudioSource->Play();
}

void GUIDefeatPopover::OnRecover() {
    // Without an advert at hand the press does nothing, and both buttons stay usable.
    if (!_adsController->IsRewardedAdReady()) return;
    // Both buttons are locked, so the defeat can't be accepted while the advert runs.
    SetButtonsInteractable(false);
    const Callback<bool> onResult{this, [this](bool isRewarded) {
                                      // Unlocked whatever the result, so a player who got no
                                      // reward can try again or accept the defeat.
                                      SetButtonsInteractable(true);
                                      if (isRewarded)
                                          _observator.Notify(&IGUIDefeatPopoverObserver::DefeatPopoverSelectedRecover);
                                  }};
    _adsController->ShowRewardedAd(onResult, AdRewardableTriggers::RecoverPlacement);
}

void GUIDefeatPopover::OnDefeat() {
    _observator.Notify(&IGUIDefeatPopoverObserver::DefeatPopoverSelectedDefeat);
}

void GUIDefeatPopover::SetButtonsInteractable(bool areInteractable) {
    recoverButton->SetInteractable(areInteractable);
    defeatButton->SetInteractable(areInteractable);
}
