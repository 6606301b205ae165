// Along the top edge: the player's health, money, resources and level.
#include "content/screens/hud/HudPieces.h"
#include "foundation/config/Configs.h"
#include "foundation/config/views/ResourceViewConfig.h"
#include "foundation/data/DataProvider.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "ui/animators/GUIPunchAnimator.h"
#include "ui/animators/GUIResourceDeductionAnimator.h"
#include "ui/hud/GUICombatView.h"
#include "ui/level/GUILevelPanel.h"
#include "ui/level/GUIProgressCircle.h"
#include "ui/rewards/GUIFactoryResourcesPanel.h"
#include "ui/rewards/GUIMoneyPanel.h"
#include "ui/rewards/GUIMoneyPanelAnimator.h"
#include "ui/rewards/GUIPlayerResourceAnimator.h"
#include "ui/rewards/GUIPlayerResourceDeductionAnimator.h"
#include "ui/rewards/GUIReceivingResourcesPanel.h"

namespace Content::Ui {
namespace {

/// From the right edge, past the settings and the level badge.
constexpr float MoneyRight = -336;
constexpr Vec2 MoneySize{290, 124};
constexpr Vec2 RowSize{230, 68};

// Ties each factory type to the resource its row shows. Both panels walk this table, so they list
// the same rows in the same order. AddResourceDrawer sizes the drawer for exactly four rows, so a
// fifth entry also needs the 4 there raised, or the mask cuts the last row off.
constexpr std::pair<FactoryType, ResourceType> Resources[] = {{FactoryType::Wood, ResourceType::Wood},
                                                              {FactoryType::Steal, ResourceType::Metal},
                                                              {FactoryType::Chip, ResourceType::Chip},
                                                              {FactoryType::Plastic, ResourceType::Plastic}};

// What AddResourceRow hands back so that each panel can wire the row to its own kind of view. It
// holds references to objects in the scene and owns nothing, so it is used up within the loop that
// made it.
struct ResourceRow {
    RectTransform& row;
    Image& icon;
    Label& count;
};

RectTransform& AddResourceList(GUIFadeMaskMoveAnimator& drawer) {
    return AddColumn(*drawer.content, Fill({.top = 8}), 6, Anchor::Top);
}

// Both panels get a drawer at this one spot, so the two would overlap if they were out together.
// The height is 4 * (68 + 6) + 16 = 312: the list starts 8 down, and four rows with three gaps of
// 6 take 290, which leaves 14 below the last. The top lies at -24 - 104 = -128, still within the
// counter's own height, so no gap shows between them.
GUIFadeMaskMoveAnimator& AddResourceDrawer(RectTransform& screen) {
    return AddDrawer(screen,
                     At(Anchor::TopRight, {MoneyRight - 5, -Margin - 104}, {RowSize.x + 30, 4 * (RowSize.y + 6) + 16}));
}

// Needs an entry for `type` in ResourceViewConfig, because the result is dereferenced at once. The
// rim is the outer shape showing round the inner one: the radii are 34 and 34 - 5 = 29, which
// keeps it 5 wide round the ends as well.
ResourceRow AddResourceRow(RectTransform& list, ResourceType type) {
    const ResourceViewData& look = *Configs::Get<ResourceViewConfig>().GetData(type);
    RectTransform& row = AddShape(list, Sized(RowSize.x, RowSize.y), Ink, RowSize.y / 2).Rectangle();
    AddShape(row, Fill(Insets::All(5)), Navy, RowSize.y / 2 - 5);
    // The icon spans 12 to 72 from the left, so the count starts at 76 and keeps clear of it.
    return {row, AddPicture(row, At(Anchor::Left, {12, 0}, {60, 60}), look.icon),
            AddText(row, Fill({.left = 76, .right = 20}), {}, 38, look.textColor)};
}

// Rows here are shown from the start, each with a view that knows its factory type and its label.
// The panel sits on the drawer's own node and slides through `panelAnimator`, while the rows go
// into the drawer's content, which is the part that moves.
GUIFactoryResourcesPanel& AddStockPanel(RectTransform& screen) {
    auto& drawer = AddResourceDrawer(screen);
    auto& panel = drawer.Node().Add<GUIFactoryResourcesPanel>();
    panel.panelAnimator = drawer;
    RectTransform& list = AddResourceList(drawer);
    for (const auto& [factoryType, resourceType] : Resources) {
        const ResourceRow row = AddResourceRow(list, resourceType);
        auto& view = row.row.Node().Add<FactoryResources::GUIResourceView>();
        view.label = row.count;
        view.factoryType = factoryType;
        panel.resources.push_back(&view);
    }
    return panel;
}

// Looks like the stock panel, but its rows start hidden and each can punch its icon, play a sound
// and send a flight of its own icon. The column stays empty until something switches a row on.
GUIReceivingResourcesPanel& AddReceivingPanel(RectTransform& screen) {
    auto& drawer = AddResourceDrawer(screen);
    auto& panel = drawer.Node().Add<GUIReceivingResourcesPanel>();
    panel.panelAnimator = drawer;
    RectTransform& list = AddResourceList(drawer);
    // One source shared by all the rows. It hangs on the screen rather than on a row, so it does
    // not go inactive along with one.
    SFXAudioSource& sound = AddSound(screen.Node(), "Resource", false);
    for (const auto& [factoryType, resourceType] : Resources) {
        const ResourceRow row = AddResourceRow(list, resourceType);
        row.row.Node().SetActive(false);
        auto& resource = row.row.Node().Add<GUIFactoryResource>();
        resource.factoryType = factoryType;
        resource.label = row.count;
        resource.resourceIconTransform = row.icon.Rectangle();
        resource.punchAnimator = AddPunch(row.icon.Rectangle());
        resource.coinAudioSource = sound;
        // Outside the drawer, which would cut the flight off.
        resource.playerResourceAnimator = AddFlight(screen, row.icon.GetSprite());
        panel.resources.push_back(&resource);
    }
    return panel;
}

// Run by the "Deduction" template to fill the root of a new deduction. The fade group goes on the
// label's node, while the animators sit on the root; the GUI animator has to be assigned before
// its own `animator` can be set through it.
void BuildDeduction(SceneObject& root) {
    auto& deduction = root.Add<GUIResourceDeduction>();
    deduction.label = AddTitle(RectTransform::Of(root), Sized(240, 70), {}, 56, Color::Hex(0xFF6B6F));
    deduction.label->Node().Add<CanvasGroup>();
    deduction.animator = root.Add<GUIResourceDeductionAnimator>();
    deduction.animator->animator = root.Add<Animator>("Deduction");
}

} // namespace

// Builds the drawers before the counter, because later children are drawn over earlier ones and
// the drawers have to come out from behind it. The result is not complete yet: BuildHud still has
// to give `panelAnimator` the fade of the layer.
GUIMoneyPanel& BuildMoneyCounter(RectTransform& screen) {
    auto& canvas = screen.Node().Add<Canvas>();
    // Without the override the sorting order would not lift this layer, with its drawers and
    // flying coins, apart from the rest of the display.
    canvas.overrideSorting = true;
    canvas.sortingOrder = Order::Money;

    GUIFactoryResourcesPanel& stock = AddStockPanel(screen);
    GUIReceivingResourcesPanel& receiving = AddReceivingPanel(screen);
    RectTransform& counter = AddRect(screen, "Counter", At(Anchor::TopRight, {MoneyRight, -Margin}, MoneySize));
    // The panel is itself the button, so a tap anywhere on the counter goes to GUIMoneyPanel.
    auto& panel = MakeTapButton<GUIMoneyPanel>(counter);
    AddTapSound(counter.Node());
    panel.resourcesPanel = stock;
    panel.receivingResourcesPanel = receiving;

    // The pill starts 20 in, so the coin, which spans -6 to 102, hangs over its left end. The
    // label starts at 20 + 84 = 104, just past the coin.
    RectTransform& pill = AddCard(counter, Fill({20, 18, 0, 18}), Cream, 44);
    panel.label = AddText(pill, Fill({84, 4, 22, 12}), {}, 50);
    panel.moneyTransform =
        AddPicture(counter, At(Anchor::Left, {-6, 0}, {108, 108}), Sprite::Named("hud/coin")).Rectangle();
    panel.moneyPunchAnimator = AddPunch(*panel.moneyTransform);
    panel.coinAudioSource = AddSound(counter.Node(), "Coin", false);

    auto& deductions = counter.Node().Add<GUIPlayerResourceDeductionAnimator>();
    // A container of no size: it only marks the point, right of and below the counter's middle,
    // that deductions are placed from.
    deductions.container = AddRect(counter, "Deductions", At(Anchor::Center, {40, -50}, {0, 0}));
    deductions.resourceDeductionPrefab = Template::Define("Deduction", BuildDeduction);
    panel.panelAnimator = counter.Node().Add<GUIMoneyPanelAnimator>();
    panel.panelAnimator->playerResourceDeductionAnimator = deductions;
    panel.panelAnimator->playerResourceAnimator = AddFlight(screen, Sprite::Named("hud/coin"));
    return panel;
}

GUILevelPanel& BuildLevelBadge(RectTransform& screen, DataProvider& dataProvider) {
    RectTransform& badge = AddRect(screen, "Level", At(Anchor::TopRight, {-174, -Margin + 6}, {136, 136}));
    auto& panel = badge.Node().Add<GUILevelPanel>();
    panel.dataProvider = dataProvider;

    AddPicture(badge, Fill(), Sprite::Circle()).SetColor(Ink);
    AddPicture(badge, Fill(Insets::All(5)), Sprite::Ring(0.26f)).SetColor(Color::Hex(0x4A5D85));
    // Lies exactly over the dim ring and fills radially, so whatever part is not yet gold shows
    // the dim colour as the track.
    Image& ring = AddPicture(badge, Fill(Insets::All(5)), Sprite::Ring(0.26f));
    ring.SetColor(Gold);
    ring.fillMethod = FillMethod::Radial;
    panel.progressFill = badge.Node().Add<GUIProgressCircle>();
    panel.progressFill->progressImage = ring;

    AddPicture(badge, Fill(Insets::All(26)), Sprite::Circle()).SetColor(Blue);
    panel.levelNumberText = AddTitle(badge, Fill({28, 28, 28, 34}), {}, 54);
    AddPicture(badge, At(Anchor::Bottom, {0, -16}, {54, 54}), Sprite::Named("hud/token"));
    // The badge as a whole stands for the token here, and it is also what the punch shakes, not
    // the small token picture at its foot.
    panel.tokenTransform = badge;
    panel.punchAnimator = AddPunch(badge);
    panel.punchAnimator->punchVector = Vec3(0.18f);
    panel.audioSource = AddSound(badge.Node(), "Token", false);
    panel.playerResourceAnimator = AddFlight(screen, Sprite::Named("hud/token"));
    return panel;
}

// Everything visible goes into the drawer's content, since anything put on the mask itself would
// stay behind when the bar slides away.
GUICombatView& BuildHealthBar(RectTransform& screen) {
    auto& drawer = AddDrawer(screen, At(Anchor::Top, {0, 0}, {500, 150}));
    auto& view = drawer.Node().Add<GUICombatView>();
    view.animator = drawer;
    view.healthSlider = AddBar(*drawer.content, At(Anchor::BottomRight, {-10, 38}, {430, 52}), Red.Shaded(1.1f));
    // Comes after the bar so as to lie over its end: the bar starts at 500 - 10 - 430 = 60 and the
    // heart reaches 4 + 94 = 98, an overlap of 38.
    AddPicture(*drawer.content, At(Anchor::BottomLeft, {4, 16}, {94, 94}), Sprite::Named("hud/heart"));
    // Starts the bar full, so that it does not look empty before the first real health arrives. It
    // follows the slider's assignment, which it needs.
    view.SetHealth(1, 1);
    return view;
}

} // namespace Content::Ui
