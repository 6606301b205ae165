/// The one way in which the prison's objects offer an extra for an advert.
/// Each callback gets whether the advert was watched. Leaving an offer's popover calls nothing.
#pragma once

#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "services/game/ads/AdPlacement.h"

class AdsController;
class GUIController;
class GUIGetRewardablePopover;
struct IncomeObjectConfig;
struct WeaponConfig;

class GUIGetRewardableController final : public Object {
public:
    GUIGetRewardableController(AdsController& adsController, GUIController& guiController);

    // These ask first.
    void ShowIncomeObjectOffer(const IncomeObjectConfig& config, Callback<bool> onComplete);
    void ShowWeaponOffer(const WeaponConfig& config, Callback<bool> onComplete);
    void ShowCookOffer(Callback<bool> onComplete);

    // These run the advert at once.
    void ShowSceneMoneyAd(Callback<bool> onComplete);
    void ShowClothesAd(const std::string& id, Callback<bool> onComplete);
    void ShowShampooAd(Callback<bool> onComplete);

private:
    void ShowOffer(GUIGetRewardablePopover& popover, AdPlacement placement, Callback<bool> onComplete);
    void OnConfirm();
    void CloseOffer();

    AdsController& _adsController;
    GUIController& _guiController;
    GUIGetRewardablePopover* _popover = nullptr;
    AdPlacement _placement;
    Callback<bool> _onRewardableComplete;
};
