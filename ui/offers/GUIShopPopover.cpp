/*
 * Sells products for watching an advert. `Init` collects the cards under `content` and subscribes
 * to them, and both buttons of a card lead to `OnCardSelected`. That starts the advert, and
 * `Grant` follows only if the callback reports a reward. `Grant` adds the money to the player's
 * data and then hands the coins' flight to the HUD.
 */
#include "ui/offers/GUIShopPopover.h"

#include "foundation/data/DataProvider.h"
#include "foundation/extensions/ListExtensions.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "services/game/ads/AdPlacement.h"
#include "services/game/ads/AdsController.h"
#include "services/game/shop/ShopProductConfig.h"
#include "ui/GUIController.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/rewards/GUIMoneyPanel.h"

bool GUIProductCardView::IsRewardable() const {
    return productConfig->monetizationType == MonetizationType::Rewardable;
}

// Hides the whole card unless its product is had for an advert. `productConfig` must be set by
// then, since `IsRewardable` reads through it.
void GUIProductCardView::UpdateConfig() {
    Node().SetActive(IsRewardable());
    rewardableAdButton->Node().SetActive(true);
    rewardableAdButton->SetInteractable(true);
    backgroundButton->SetInteractable(true);
}

void GUIShopPopover::Init(AdsController& adsController, GUIController& guiController, DataProvider& dataProvider) {
    _adsController = &adsController;
    _guiController = &guiController;
    _dataProvider = &dataProvider;
    loadingPinRectTransform->SetActive(false);
    // Inactive cards must be found too: `UpdateConfig` switches cards off, and one left out here
    // could not come back at a later showing.
    _productCardViews = content->FindAllInChildren<GUIProductCardView>(Search::IncludeInactive);
    for (GUIProductCardView* card : _productCardViews) {
        card->UpdateConfig();
        card->rewardableAdButton->OnClick += {card, &GUIProductCardView::OnPriceButtonSelected};
        card->backgroundButton->OnClick += {card, &GUIProductCardView::OnBackgroundSelected};
        card->OnCardSelected += {this, &GUIShopPopover::OnCardSelected};
    }
}

void GUIShopPopover::WillShow() {
    // Repeats the check made in `Init`, so that a card whose config has changed since then appears
    // or vanishes.
    for (GUIProductCardView* card : _productCardViews) card->UpdateConfig();
}

void GUIShopPopover::OnCardSelected(GUIProductCardView& card) {
    // With no advert ready the click does nothing.
    if (!card.IsRewardable() || !_adsController->IsRewardedAdReady()) return;
    // The callback holds the card by reference, so the card must still exist when the advert
    // reports back.
    _adsController->ShowRewardedAd({this,
                                    [this, &card](bool isRewarded) {
                                        if (isRewarded) Grant(card);
                                    }},
                                   AdRewardableTriggers::SmallMoneyPackPlacement);
}

void GUIShopPopover::Grant(GUIProductCardView& card) {
    auto* moneyCard = dynamic_cast<GUIMoneyProductCardView*>(&card);
    // Money cards alone are paid out here.
    if (!moneyCard) return;
    const auto* value =
        ListExtensions::FindBy(card.ProductConfig().values, &ShopProductValue::valueType, ProductValueType::Money);
    const int money = value ? value->moneyValue : 0;
    // Paid before the animation starts, so the player's money does not depend on the coins
    // arriving.
    _dataProvider->IncreaseMoney(money);
    // Lets the card's canvas take its own sorting order for the animation; the callback handed
    // over below gives it up again.
    moneyCard->canvas->overrideSorting = true;
    _guiController->HUDView().MoneyPanel().AcceptReward(
        true, *moneyCard->moneyContainer, money, moneyCard->animationParameters,
        {moneyCard, [moneyCard] { moneyCard->canvas->overrideSorting = false; }});
}
