// The day's earnings: up to twenty prisoners on the left, the income objects on the right and the total below.

#include "content/screens/popovers/PopoverKit.h"
#include "content/sounds/Sounds.h"
#include "foundation/config/Configs.h"
#include "foundation/config/views/DayCompletedAnimationConfig.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Canvas.h"
#include "ui/GUIController.h"
#include "ui/animators/GUIPunchAnimator.h"
#include "ui/daysummary/DayCompletedViews.h"
#include "ui/daysummary/GUIDayCompletedPopover.h"

namespace Content {
namespace {

using namespace Ui;

// The template's root and the cells of its grid both take their size from here, so an entry and
// its cell can't drift apart.
constexpr Vec2 RowSize{290, 92};
constexpr Vec2 TileSize{170, 170};

/// The white card of a row or a tile, which pops up whenever it is switched on.
RectTransform& AddEntry(SceneObject& root, Vec2 size) {
    // The card fills the root, so the root needs its size first.
    RectTransform::Of(root).SetSize(size);
    RectTransform& card = AddShape(RectTransform::Of(root), Fill(), Color::White(), 22).Rectangle();
    // The animator sits on the card and not on the root, since the root is what the grid places.
    card.Node().Add<Animator>("PopIn");
    return card;
}

// Builds the template's contents. Name and reward stay empty here and are reached through the view
// on the root.
void BuildPrisonerRow(SceneObject& root) {
    RectTransform& card = AddEntry(root, RowSize);
    auto& view = root.Add<GUIPrisonerDayCompletedView>();
    // The photo keeps the same margin on three sides: (92 - 78) / 2 = 7 above and below, and 7
    // from the left.
    RectTransform& photo = AddShape(card, At(Anchor::Left, {7, 0}, {78, 78}), Color::Hex(0xFBD3A4), 17).Rectangle();
    view.prisonerImage = AddPicture(photo, Fill());
    // The bottom inset of 46 is where the reward's line ends: 8 from the edge plus its height of
    // 38.
    view.prisonerNameLocalize = AddText(card, Fill({96, 6, 10, 46}), {}, 30, Ink, Anchor::Left);
    view.rewardLabel = AddAmount(card, At(Anchor::BottomLeft, {96, 8}, {180, 38}));
    // AddAmount centres the coin and the number as a pair; aligning their shared parent to the
    // left puts the coin under the start of the name.
    view.rewardLabel->Rectangle().Parent()->layout->alignment = Anchor::Left;

    // Sentences have no length in this prison, so the counter of days is never switched on.
    RectTransform& days = AddRect(card, "Days Left", At(Anchor::BottomRight, {-10, 8}, {60, 38}));
    days.Node().SetActive(false);
    // The view gets its references to the counter even though the box is off.
    view.daysLeftContainer = days.Node();
    view.daysLeftText = AddText(days, Fill(), {}, 30);
    view.daysLeftMinusOne = AddText(days, Fill(), LocalizedString::Literal("-1"), 30, Red);
}

void BuildIncomeTile(SceneObject& root) {
    RectTransform& card = AddEntry(root, TileSize);
    auto& view = root.Add<GUIIncomeObjectView>();
    // The picture stops 52 above the tile's foot, which clears the amount: 8 + 40 = 48.
    view.incomeObjectImage = AddPicture(card, Fill({30, 12, 30, 52}));
    view.rewardLabel = AddAmount(card, At(Anchor::Bottom, {0, 8}, {150, 40}));
}

/// Gives the grid.
SceneObject& AddSection(RectTransform& panel, Insets insets, Vec2 cellSize) {
    // The well is only the background. The grid lies 16 inside it on each side, so the room for
    // cells is 32 less than the well both ways.
    RectTransform& well = AddShape(panel, Fill(insets), Sand, 32).Rectangle();
    auto& grid = AddRect(well, "Grid", Fill(Insets::All(16))).Node().Add<Layout>(LayoutKind::Grid, 10);
    grid.cellSize = cellSize;
    grid.alignment = Anchor::Top;
    // Entries have to be added to the grid's own node to be laid out, so callers get that and not
    // the well.
    return grid.Node();
}

GUIDayCompletedMoneyPanel& AddTotal(RectTransform& panel) {
    RectTransform& pill = AddCard(panel, At(Anchor::Bottom, {0, 42}, {520, 124}), Navy, 44);
    AddTitle(pill, At(Anchor::Left, {34, 5}, {180, 80}), Words("total"), 48, Color::White(), Anchor::Left);
    RectTransform& amount = AddRect(pill, "Amount", At(Anchor::Right, {-24, 5}, {280, 84}));
    auto& total = pill.Node().Add<GUIDayCompletedMoneyPanel>();
    total.moneyIcon = AddPicture(amount, At(Anchor::Left, {}, {84, 84}), Sprite::Named("hud/coin")).Rectangle();
    total.moneyLabel = AddTitle(amount, Fill({.left = 96}), {}, 66, Gold, Anchor::Left);
    // Only the coin and the number punch; the word beside them stays still.
    total.animator = AddPunch(amount);
    total.moneyCanvas = pill.Node().Add<Canvas>();
    // One step below Order::Money, so what is sorted at that order comes out above the pill.
    total.moneyCanvas->sortingOrder = Order::Money - 1;
    return total;
}

} // namespace

// Lays out the popover and fills in its references. The entries themselves aren't made here: the
// popover gets two templates and the two grids to put them in.
void BuildDaySummaryScreen(GUIController& gui, RectTransform& root) {
    auto [popover, panel, title] = AddPopover<GUIDayCompletedPopover>(root, "day_completed", {1720, 870}, Blue);
    popover.analyticsId = "day_completed";
    popover.dayLabel = title;
    popover.audioSource = AddSound(popover.Node(), "Reward", false);
    popover.animationConfig = &Configs::Get<DayCompletedAnimationConfig>();
    popover.prisonerViewPrefab = Template::Define("Day Summary Prisoner", BuildPrisonerRow);
    popover.incomeObjectViewPrefab = Template::Define("Day Summary Income", BuildIncomeTile);
    popover.prisonerCellScale = Vec3(1);

    popover.prisonersLabelContainer =
        AddText(panel, At(Anchor::TopLeft, {64, -82}, {600, 56}), Words("prisoners"), 42, SoftInk, Anchor::Left).Node();
    // Holds exactly twenty rows. Across, 1720 - 44 - 448 - 32 = 1196 takes four cells (4 * 290 + 3
    // * 10 = 1190); down, 870 - 144 - 190 - 32 = 504 takes five (5 * 92 + 4 * 10 = 500). Any
    // change to the window, the insets or RowSize has to be checked against this.
    popover.prisonersContainer = AddSection(panel, {44, 144, 448, 190}, RowSize);
    popover.builtIncomeObjectsLabelContainer =
        AddText(panel, At(Anchor::TopRight, {-44, -82}, {386, 56}), Words("extra_income"), 42, SoftInk).Node();
    // The room is 354 by 504, which takes two tiles across (2 * 170 + 10 = 350) and two down; a
    // third line would need 530.
    popover.builtIncomeObjectsContainer = AddSection(panel, {1290, 144, 44, 190}, TileSize);
    // Lies over the lower end of the income well. Two lines of tiles end 510 below the panel's top
    // and the hint begins at 870 - 206 - 140 = 524, so they don't touch.
    AddText(panel, At(Anchor::BottomRight, {-64, 206}, {346, 140}), Words("extra_income_hint"), 30, SoftInk);

    popover.moneyPanel = AddTotal(panel);
    popover.continueButton = AddButton(panel, At(Anchor::BottomRight, {-44, 42}, {386, 124}), Words("continue"));
    AddShortcut(popover.continueButton->Rectangle(), Key::Enter);
    gui.dayCompletePopover = popover;
}

} // namespace Content
