#include "content/screens/kit/ScreenKit.h"
#include "content/screens/popovers/PopoverParts.h"
#include "content/sounds/Sounds.h"
#include "foundation/config/Configs.h"
#include "foundation/config/views/DayCompletedAnimationConfig.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/RectTransform.h"
#include "platform/input/Key.h"
#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/text/LocalizedString.h"
#include "ui/GUIController.h"
#include "ui/animators/GUIPunchAnimator.h"
#include "ui/daysummary/DayCompletedViews.h"
#include "ui/daysummary/GUIDayCompletedPopover.h"

namespace Content::Popovers {

using namespace Ui;

namespace {

constexpr Vec2 RowSize{265, 92};
constexpr Vec2 TileSize{160, 160};

void BuildPrisonerRow(SceneObject& object) {
    RectTransform& row = RectTransform::Of(object);
    row.SetSize(RowSize);
    auto& view = object.Add<GUIPrisonerDayCompletedView>();
    AddShape(row, Fill(), Cream, 20);
    view.prisonerImage = AddPicture(row, At(Anchor::Left, {4, 0}, {86, 86}));
    view.prisonerNameLocalize = AddText(row, At(Anchor::TopRight, {-8, -4}, {165, 42}), {}, 30);
    view.rewardLabel = AddPrice(row, At(Anchor::BottomRight, {-8, 5}, {165, 42}), 30);
    // Sentences have no length, so their counter stays out of sight.
    RectTransform& daysLeft = AddRect(row, "Days Left");
    view.daysLeftContainer = daysLeft.Node();
    view.daysLeftText = AddText(daysLeft, Fill(), {}, 30);
    view.daysLeftMinusOne = AddText(daysLeft, Sized(60, 40), LocalizedString::Literal("-1"), 30);
    daysLeft.Node().SetActive(false);
}

void BuildIncomeTile(SceneObject& object) {
    RectTransform& tile = RectTransform::Of(object);
    tile.SetSize(TileSize);
    AddShape(tile, Fill(), Cream, 20);
    object.Add<GUIIncomeObjectView>().incomeObjectImage = AddPicture(tile, Fill(Insets::All(18)));
}

struct Column {
    SceneObject& header;
    SceneObject& grid;
};

Column AddListColumn(RectTransform& panel, const Spot& spot, const char* header, Vec2 cellSize) {
    RectTransform& well = AddShape(panel, spot, Sand).Rectangle();
    Label& label = AddText(well, At(Anchor::Top, {0, -8}, {spot.size.x, 60}), Text(header), 42, SoftInk);
    auto& grid = AddRect(well, "Grid", Fill({12, 74, 12, 12})).Node().Add<Layout>(LayoutKind::Grid, 10.0f);
    grid.cellSize = cellSize;
    grid.alignment = Anchor::Top;
    return {label.Node(), grid.Node()};
}

} // namespace

void BuildDaySummary(GUIController& gui, RectTransform& root) {
    const auto [popover, panel, title] =
        AddPopover<GUIDayCompletedPopover>(root, "day_complete", {1640, 900}, "dayTitle", Orange);
    popover.dayLabel = title;
    popover.animationConfig = &Configs::Get<DayCompletedAnimationConfig>();
    popover.prisonerViewPrefab = Template::Define("Day Summary Prisoner", BuildPrisonerRow);
    popover.incomeObjectViewPrefab = Template::Define("Day Summary Income Object", BuildIncomeTile);
    popover.prisonerCellScale = Vec3(1);
    popover.audioSource = AddSound(popover.Node(), "Reward", false);

    const Column prisoners = AddListColumn(panel, At(Anchor::TopLeft, {45, -100}, {1130, 600}), "prisoners", RowSize);
    popover.prisonersLabelContainer = prisoners.header;
    popover.prisonersContainer = prisoners.grid;
    const Column income =
        AddListColumn(panel, At(Anchor::TopRight, {-45, -100}, {395, 600}), "incomeObjects", TileSize);
    popover.builtIncomeObjectsLabelContainer = income.header;
    popover.builtIncomeObjectsContainer = income.grid;

    RectTransform& total = AddRect(panel, "Total", At(Anchor::Bottom, {-225, 45}, {410, 125}));
    auto& money = total.Node().Add<GUIDayCompletedMoneyPanel>();
    money.moneyCanvas = total.Node().Add<Canvas>();
    money.moneyCanvas->sortingOrder = Order::Popover + 1;
    money.animator = AddPunch(total);
    money.moneyLabel = AddPrice(total, Fill(), 84);
    money.moneyIcon = total;
    popover.moneyPanel = money;
    popover.continueButton = AddAnswer(panel, 1, "continue", Green, Key::Enter);
    gui.dayCompletePopover = popover;
}

} // namespace Content::Popovers
