/// The shop, where a pack of money is had for an advert.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "ui/GUIPopover.h"
#include "ui/rewards/PlayerResourceAnimationParameters.h"

class AdsController;
class Button;
class Canvas;
class DataProvider;
class GUIController;
class RectTransform;
struct ShopProductConfig;

// A card decides nothing about a click. It passes itself to the listener, which checks the product
// and starts the advert.
class GUIProductCardView : public Component {
public:
    Required<Button> rewardableAdButton{"rewardableAdButton"};
    Required<Button> backgroundButton{"backgroundButton"};
    // Must be set before the methods below are used, as they read through it without a check.
    const ShopProductConfig* productConfig = nullptr;

    Event<GUIProductCardView&> OnCardSelected;

    const ShopProductConfig& ProductConfig() const { return *productConfig; }
    bool IsRewardable() const;
    void UpdateConfig();
    // Both handlers raise the same event, so the button and the rest of the card act alike.
    void OnPriceButtonSelected() { OnCardSelected(*this); }
    void OnBackgroundSelected() { OnCardSelected(*this); }
};

// `Grant` recognises this type by a cast, and needs its extra fields to show the coins.
class GUIMoneyProductCardView final : public GUIProductCardView {
public:
    /// Where the coins start their flight.
    Required<RectTransform> moneyContainer{"moneyContainer"};
    Required<Canvas> canvas{"canvas"};
    PlayerResourceAnimationParameters animationParameters;
};

class GUIShopPopover final : public UI::GUIPopover {
public:
    /// The parent of the cards.
    Required<SceneObject> content{"content"};
    Required<SceneObject> loadingPinRectTransform{"loadingPinRectTransform"};

    using GUIPopover::Init;
    // Keeps the addresses of all three, so they must outlive the popover.
    void Init(AdsController& adsController, GUIController& guiController, DataProvider& dataProvider);

private:
    void WillShow() override;
    void OnCardSelected(GUIProductCardView& card);
    void Grant(GUIProductCardView& card);

    // Filled once, in `Init`. The cards belong to the scene, and one added later is neither
    // refreshed nor listened to.
    std::vector<GUIProductCardView*> _productCardViews;
    AdsController* _adsController = nullptr;
    GUIController* _guiController = nullptr;
    DataProvider* _dataProvider = nullptr;
};
