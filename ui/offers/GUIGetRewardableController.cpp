/*
 * Some extras run their advert straight away, while others first ask through a popover. One offer
 * can be open at a time, and its popover, placement and callback are kept here until it is
 * confirmed or replaced. Confirming closes the popover and passes the callback on to the advert.
 */
#include "ui/offers/GUIGetRewardableController.h"

#include <utility>

#include "foundation/config/production/ArmoryConfig.h"
#include "foundation/config/production/IncomeObjectConfig.h"
#include "services/game/ads/AdsController.h"
#include "ui/GUIController.h"
#include "ui/offers/GUIGetRewardablePopover.h"

using namespace AdRewardableTriggers;

// Both are kept as references, so they have to outlive this object.
GUIGetRewardableController::GUIGetRewardableController(AdsController& adsController, GUIController& guiController)
    : _adsController(adsController), _guiController(guiController) {}

void GUIGetRewardableController::ShowIncomeObjectOffer(const IncomeObjectConfig& config, Callback<bool> onComplete) {
    auto& popover = _guiController.RewardableIncomeObjectPopover();
    popover.Init(config);
    ShowOffer(popover, {IncomeBuildingPlacement, config.id}, std::move(onComplete));
}

void GUIGetRewardableController::ShowWeaponOffer(const WeaponConfig& config, Callback<bool> onComplete) {
    auto& popover = _guiController.RewardableWeaponPopover();
    popover.Init(config);
    ShowOffer(popover, {WeaponsPlacement, config.id}, std::move(onComplete));
}

void GUIGetRewardableController::ShowCookOffer(Callback<bool> onComplete) {
    ShowOffer(_guiController.RewardableCookPopover(), CookOnCanteenPlacement, std::move(onComplete));
}

void GUIGetRewardableController::ShowSceneMoneyAd(Callback<bool> onComplete) {
    _adsController.ShowRewardedAd(std::move(onComplete), SceneMoneyPackPlacement);
}

void GUIGetRewardableController::ShowClothesAd(const std::string& id, Callback<bool> onComplete) {
    _adsController.ShowRewardedAd(std::move(onComplete), {ClothesPlacement, id});
}

void GUIGetRewardableController::ShowShampooAd(Callback<bool> onComplete) {
    _adsController.ShowRewardedAd(std::move(onComplete), ShampooPlacement);
}

void GUIGetRewardableController::ShowOffer(GUIGetRewardablePopover& popover, AdPlacement placement,
                                           Callback<bool> onComplete) {
    // Has to come before the fields are overwritten, or the previous popover would stay open with
    // its handlers attached. The previous offer's callback is dropped without being called.
    CloseOffer();
    _popover = &popover;
    _placement = std::move(placement);
    _onRewardableComplete = std::move(onComplete);
    popover.OnConfirmButtonClicked += {this, &GUIGetRewardableController::OnConfirm};
    popover.OnExitButtonClicked += {this, &GUIGetRewardableController::CloseOffer};
    popover.Show();
}

void GUIGetRewardableController::OnConfirm() {
    // With no advert ready the popover stays open and the callback is kept, so the button can be
    // pressed again.
    if (!_adsController.IsRewardedAdReady()) return;
    CloseOffer();
    // The callback is moved out, so it is handed over only once per offer.
    _adsController.ShowRewardedAd(std::exchange(_onRewardableComplete, {}), _placement);
}

void GUIGetRewardableController::CloseOffer() {
    // The field is cleared first, so a second call, even one caused by `Hide`, returns at the
    // check below. The placement and callback are left alone because `OnConfirm` still needs them
    // after closing.
    GUIGetRewardablePopover* popover = std::exchange(_popover, nullptr);
    if (!popover) return;
    popover->OnConfirmButtonClicked -= {this, &GUIGetRewardableController::OnConfirm};
    popover->OnExitButtonClicked -= {this, &GUIGetRewardableController::CloseOffer};
    popover->Hide();
}
