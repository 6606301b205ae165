// The shop and the choice of statues.

#include "content/screens/popovers/PopoverKit.h"
#include "foundation/config/Configs.h"
#include "platform/canvas/Canvas.h"
#include "services/game/shop/ShopProductConfig.h"
#include "ui/GUIController.h"
#include "ui/offers/GUIShopPopover.h"
#include "ui/offers/GUIStatuePopover.h"

namespace Content {
namespace {

using namespace Ui;

// One card for each product in the configs. The view keeps a pointer to the product, so the config
// has to live as long as the card.
void AddMoneyCard(RectTransform& shelf, const ShopProductConfig& product) {
    RectTransform& card = AddCard(shelf, Sized(900, 360), Color::White(), 36);
    auto& view = card.Node().Add<GUIMoneyProductCardView>();
    view.productConfig = &product;
    // The whole card is a button, apart from the advert button on it; the view gets a reference to
    // each.
    view.backgroundButton = card.Node().Add<Button>();
    view.canvas = card.Node().Add<Canvas>();
    // Below Order::Money by one, as with the total of the day's summary, so what is sorted at that
    // order passes over the card.
    view.canvas->sortingOrder = Order::Money - 1;
    view.moneyContainer =
        AddShowcase(card, At(Anchor::Left, {22, 4}, {360, 306}), Sprite::Emoji("💰"), Green).Rectangle();
    AddText(card, At(Anchor::TopRight, {-34, -26}, {450, 64}), Words("money_pack"), 50);
    // The card shows the first value only, so every product needs at least one.
    AddAmount(card, At(Anchor::TopRight, {-34, -98}, {450, 80})).SetNumber(product.values.at(0).moneyValue);
    view.rewardableAdButton = AddAdButton(card, At(Anchor::BottomRight, {-34, 34}, {450, 124}), Words("free"));
    AddShortcut(view.rewardableAdButton->Rectangle(), Key::Enter);
}

GUIShopPopover& BuildShop(RectTransform& root) {
    auto [popover, panel, title] = AddPopover<GUIShopPopover>(root, "shop", {1036, 600}, Green);
    // Sized for a single card: 1036 - 2 * 44 = 948 across for a card of 900, and 600 - 2 * 96 =
    // 408 down for one of 360.
    RectTransform& well = AddShape(panel, Fill({44, 96, 44, 96}), Sand, 32).Rectangle();
    RectTransform& shelf = AddRow(well, Fill(), 24);
    for (const ShopProductConfig* product : Configs::All<ShopProductConfig>()) AddMoneyCard(shelf, *product);
    popover.content = shelf.Node();
    // The rays go into the well and not onto the shelf, whose row would otherwise set them beside
    // the cards.
    popover.loadingPinRectTransform = AddRays(well, Sized(160, 160), Teal).Node();
    AddText(panel, At(Anchor::Bottom, {0, 32}, {760, 54}), Words("shop_hint"), 34, SoftInk);
    AddCloseButton(panel, popover);
    return popover;
}

// Builds a card from the back to the front: frame, tint, white card, then the words and both
// buttons on the same footer. The view sits on the frame, and all three clicks lead to it.
GUIStatueCard& AddStatueCard(RectTransform& row, const std::string& id, const char* emoji) {
    // The frame turns green around the statue that stands in the yard.
    Image& frame = AddShape(row, Sized(360, 540), Color::White(), 40);
    AddShape(frame.Rectangle(), Fill(), Teal.WithAlpha(0.35f), 40);
    // Ten smaller on each side, so that only a border of the frame and its tint shows. The corner
    // radius shrinks with it, from 40 to 31.
    RectTransform& card = AddShape(frame.Rectangle(), Fill(Insets::All(10)), Color::White(), 31).Rectangle();
    AddShowcase(card, At(Anchor::Top, {0, -10}, {320, 280}), Sprite::Emoji(emoji), Purple);
    AddText(card, At(Anchor::Top, {0, -300}, {320, 70}), Words("statue_" + id), 42);

    // Either button covers the words.
    const Spot footer = At(Anchor::Bottom, {0, 14}, {312, 124});
    // Has to be added before the buttons, which share its spot. With both of them switched off,
    // these words are what remains.
    AddText(card, footer, Words("on_show"), 40, Green.Shaded(0.8f));
    auto& view = frame.Node().Add<GUIStatueCard>();
    // The view holds the outer frame, not the white card, so recolouring it changes just the
    // border.
    view.backgroundImage = frame;
    view.changeStatueButton = AddButton(card, footer, Words("choose"), Blue);
    view.purchaseStatueButton = AddAdButton(card, footer, Words("get"));
    // Choosing and getting end in the same method; the connection itself doesn't tell it which
    // button was pressed.
    view.changeStatueButton->OnClick += {&view, &GUIStatueCard::OnSelected};
    view.purchaseStatueButton->OnClick += {&view, &GUIStatueCard::OnSelected};
    // The frame's button takes taps on the rest of the card and reports them separately from the
    // footer.
    frame.Node().Add<Button>().OnClick += {&view, &GUIStatueCard::OnBackgroundSelected};
    return view;
}

GUIStatuePopover& BuildStatues(RectTransform& root) {
    auto [popover, panel, title] = AddPopover<GUIStatuePopover>(root, "statues", {1640, 730}, Purple);
    // The four cards need 4 * 360 + 3 * 22 = 1506 of the 1640 - 88 = 1552 across. The braced list
    // below runs from left to right, so the cards stand in the row in the same order as in
    // statueCards.
    RectTransform& row = AddRow(AddShape(panel, Fill({44, 96, 44, 50}), Sand, 32).Rectangle(), Fill(), 22);
    // In the order of the statues on the yard's plinth.
    popover.statueCards = {&AddStatueCard(row, "warden", "👮"), &AddStatueCard(row, "lion", "🦁"),
                           &AddStatueCard(row, "duck", "🦆"), &AddStatueCard(row, "key", "🔑")};
    AddCloseButton(panel, popover);
    return popover;
}

} // namespace

void BuildShopScreens(GUIController& gui, RectTransform& root) {
    gui.shopPopover = BuildShop(root);
    gui.statuePopover = BuildStatues(root);
}

} // namespace Content
