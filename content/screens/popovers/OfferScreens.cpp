#include <array>

#include "content/screens/kit/ScreenKit.h"
#include "content/screens/popovers/PopoverParts.h"
#include "foundation/config/Configs.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/input/Key.h"
#include "platform/math/Color.h"
#include "platform/pictures/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/LocalizedString.h"
#include "services/game/shop/ShopProductConfig.h"
#include "ui/GUIController.h"
#include "ui/offers/GUIAdBreakPopover.h"
#include "ui/offers/GUIGetRewardablePopover.h"
#include "ui/offers/GUIShopPopover.h"
#include "ui/offers/GUIStatuePopover.h"

namespace Content::Popovers {

using namespace Ui;

namespace {

/// In the order of the statue controller's statues.
constexpr std::array StatueIcons{"👮", "🦁", "🦆", "🗝"};

Sprite AdvertIcon() {
    return Sprite::Named("hud/ad");
}

template <class Popover>
struct Offer {
    Popover& popover;
    RectTransform& panel;
    Image& picture;
    Label& name;
};

template <class Popover>
Offer<Popover> AddOffer(RectTransform& root, const char* analyticsId, const char* title, float height = 760) {
    const Window<Popover> window = AddPopover<Popover>(root, analyticsId, {1000, height}, title, Purple);
    Popover& popover = window.popover;
    SceneObject& backdrop = *popover.Node().FindDescendant("Backdrop");
    backdrop.Add<Button>().OnClick += {&popover, &GUIGetRewardablePopover::OnBackgroundClick};
    window.panel.blocksTouches = true;
    popover.exitButton = AddAnswer(window.panel, -1, "notNow", Grey, Key::Escape);
    popover.confirmButton = AddAnswer(window.panel, 1, "get", Green, Key::Enter, AdvertIcon());
    Image& picture = AddPrize(window.panel, {0, -130}, 240);
    return {popover, window.panel, picture, AddText(window.panel, At(Anchor::Top, {0, -410}, {900, 76}), {}, 58)};
}

Label& AddDescription(RectTransform& panel, const LocalizedString& text = {}) {
    return AddText(panel, At(Anchor::Top, {0, -490}, {860, 110}), text, 40, SoftInk);
}

GUIGetRewardableItemPopover& AddItemOffer(RectTransform& root, const char* analyticsId, const char* title) {
    const auto offer = AddOffer<GUIGetRewardableItemPopover>(root, analyticsId, title);
    offer.popover.image = offer.picture;
    offer.popover.label = offer.name;
    return offer.popover;
}

void BuildRewardOffers(GUIController& gui, RectTransform& root) {
    const auto income = AddOffer<GUIGetRewardableIncomeObjectPopover>(root, "income_building", "incomeTitle", 900);
    income.popover.objectImage = income.picture;
    income.popover.title = income.name;
    income.popover.subtitle = AddDescription(income.panel);
    income.popover.dailyIncomeLabel = AddPrice(income.panel, At(Anchor::Top, {0, -610}, {600, 80}), 60);
    AddText(*income.popover.dailyIncomeLabel->Rectangle().Parent(), Sized(140, 70), Text("perDay"), 46);
    gui.rewardableIncomeObjectPopovers = income.popover;

    const auto weapon = AddOffer<GUIGetRewardableWeaponPopover>(root, "weapons", "weaponTitle", 810);
    weapon.popover.weaponImage = weapon.picture;
    weapon.popover.weaponNameLabel = weapon.name;
    weapon.popover.weaponDescriptionLabel = AddDescription(weapon.panel);
    gui.rewardableWeaponPopover = weapon.popover;

    const auto cook = AddOffer<GUIGetRewardablePopover>(root, "cook", "cookTitle", 810);
    cook.picture.SetSprite(Sprite::Emoji("🍳"));
    cook.name.SetText(Text("cookName"));
    AddDescription(cook.panel, Text("cookText"));
    gui.rewardableCookPopover = cook.popover;

    const auto money = AddOffer<GUIGetRewardableSceneMoneyPopover>(root, "scene_money", "moneyTitle");
    money.picture.SetSprite(Sprite::Emoji("💰"));
    money.popover.rewardLabel = money.name;
    gui.rewardableMoneyPopover = money.popover;

    gui.rewardableClothesPopover = AddItemOffer(root, "clothes", "clothesTitle");
    gui.rewardableShampooPopover = AddItemOffer(root, "shampoo", "shampooTitle");
}

GUIStatueCard& AddStatueCard(RectTransform& row, const char* icon) {
    RectTransform& place = AddRect(row, "Statue", Sized(330, 470));
    auto& card = place.Node().Add<GUIStatueCard>();
    card.backgroundImage = AddShape(place, Fill(), Color::White(), 34);
    RectTransform& face = AddShape(place, Fill(Insets::All(12)), Sand).Rectangle();
    face.Node().Add<Button>().OnClick += {&card, &GUIStatueCard::OnBackgroundSelected};
    AddShape(face, At(Anchor::Top, {0, -235}, {220, 44}), Grey, 10);
    AddPicture(face, At(Anchor::Top, {0, -40}, {200, 200}), Sprite::Emoji(icon));
    const Spot foot = At(Anchor::Bottom, {0, 28}, {280, 120});
    // It shows only on the current statue's card, which has no button to cover it.
    AddPicture(place, At(Anchor::Bottom, {0, 48}, {80, 80}), Sprite::Named("hud/check"));
    card.changeStatueButton = AddButton(place, foot, Text("choose"), Blue);
    card.purchaseStatueButton = AddButton(place, foot, Text("get"), Green, AdvertIcon());
    card.changeStatueButton->OnClick += {&card, &GUIStatueCard::OnSelected};
    card.purchaseStatueButton->OnClick += {&card, &GUIStatueCard::OnSelected};
    return card;
}

void BuildStatues(GUIController& gui, RectTransform& root) {
    const auto [popover, panel, title] =
        AddPopover<GUIStatuePopover>(root, "statues", {1500, 650}, "statuesTitle", Purple);
    RectTransform& row = AddRow(panel, Fill({40, 100, 40, 40}), 20);
    for (const char* icon : StatueIcons) popover.statueCards.push_back(&AddStatueCard(row, icon));
    AddCloseButton(panel, popover);
    gui.statuePopover = popover;
}

void BuildShop(GUIController& gui, RectTransform& root) {
    const auto [popover, panel, title] = AddPopover<GUIShopPopover>(root, "shop", {820, 820}, "shopTitle", Green);
    RectTransform& row = AddRow(panel, Fill({40, 100, 40, 40}), 20);
    popover.content = row.Node();
    popover.loadingPinRectTransform = AddRays(panel, Sized(140, 140), Grey).Node();

    RectTransform& place = AddShape(row, Sized(560, 650), Sand, 34).Rectangle();
    auto& card = place.Node().Add<GUIMoneyProductCardView>();
    card.productConfig = &Configs::Get<ShopProductConfig>("small_money_pack");
    card.canvas = place.Node().Add<Canvas>();
    card.canvas->sortingOrder = Order::Popover + 1;
    card.backgroundButton = place.Node().Add<Button>();
    card.moneyContainer = AddPrize(place, {0, -60}, 220, Sprite::Emoji("💰")).Rectangle();
    AddText(place, At(Anchor::Top, {0, -320}, {500, 70}), Text("moneyPack"), 50);
    AddPrice(place, At(Anchor::Top, {0, -392}, {500, 84}), 66).SetNumber(card.productConfig->values.front().moneyValue);
    card.rewardableAdButton =
        AddButton(place, At(Anchor::Bottom, {0, 30}, {410, 125}), Text("free"), Green, AdvertIcon());
    AddCloseButton(panel, popover);
    gui.shopPopover = popover;
}

void BuildAdBreak(GUIController& gui, RectTransform& root) {
    const auto [popover, panel, title] =
        AddPopover<GUIAdBreakPopover>(root, "ad_break", {1000, 720}, "adBreakTitle", Blue);
    AddPicture(panel, At(Anchor::Top, {0, -110}, {240, 240}), Sprite::Emoji("☕"));
    AddText(panel, At(Anchor::Top, {0, -380}, {820, 130}), Text("adBreakText"), 46);
    popover.continueButton = AddAnswer(panel, 0, "continue", Green, Key::Enter);
    popover.continueButton->OnClick += {&popover, &GUIAdBreakPopover::OnContinueSelected};
    gui.adBreakPopup = popover;
}

} // namespace

void BuildOffers(GUIController& gui, RectTransform& root) {
    BuildRewardOffers(gui, root);
    BuildStatues(gui, root);
    BuildShop(gui, root);
    BuildAdBreak(gui, root);
}

} // namespace Content::Popovers
