// The prison's targets, and the boss's quests.

#include "content/screens/popovers/PopoverKit.h"
#include "platform/canvas/ScrollView.h"
#include "ui/GUIController.h"
#include "ui/buildings/GUIPrisonTargetsPopover.h"
#include "ui/quests/GUIQuestsPopover.h"

namespace Content {
namespace {

using namespace Ui;

/// Gives the label of the progress, whose parent is the row.
Label& AddTarget(RectTransform& column, const std::string& entry, const char* emoji, Color color) {
    RectTransform& row = AddShape(column, Sized(1080, 190), Sand, 32).Rectangle();
    AddPicture(row, At(Anchor::Left, {34, 0}, {132, 132}), Sprite::Emoji(emoji));
    AddText(row, At(Anchor::Left, {200, 40}, {600, 64}), Words(entry), 50, Ink, Anchor::Left);
    AddText(row, At(Anchor::Left, {200, -34}, {600, 84}), Words(entry + "_hint"), 32, SoftInk, Anchor::TopLeft);
    const Spot badge = At(Anchor::Right, {-28, 0}, {230, 104});
    AddCard(row, badge, color, 36);
    return AddTitle(row, At(Anchor::Right, {-42, 5}, {202, 80}), {}, 54);
}

GUIPrisonTargetsPopover& BuildTargets(RectTransform& root) {
    auto [popover, panel, title] = AddPopover<GUIPrisonTargetsPopover>(root, "targets", {1180, 570}, Orange);
    popover.analyticsId = "targets";
    RectTransform& column = AddColumn(panel, Fill({50, 100, 50, 56}), 24);
    popover.prisonLevelTargetValue = AddTarget(column, "prison_level", "🏗", Teal);
    popover.prisonLevelTargetContainer = popover.prisonLevelTargetValue->Node().Parent();
    popover.releasedPrisonersTargetValue = AddTarget(column, "released", "🔓", Blue);
    popover.releasedPrisonersTargetContainer = popover.releasedPrisonersTargetValue->Node().Parent();
    AddCloseButton(panel, popover);
    return popover;
}

void BuildQuestRow(SceneObject& root) {
    RectTransform& row = RectTransform::Of(root);
    row.SetSize({900, 120});
    AddShape(row, Fill(), Sand, 28);
    AddPicture(row, At(Anchor::Left, {22, 0}, {80, 80}), Sprite::Emoji("📜"));
    root.Add<GUIQuestView>().label = AddText(row, Fill({124, 10, 24, 10}), {}, 42, Ink, Anchor::Left);
}

GUIQuestsPopover& BuildQuests(RectTransform& root) {
    auto [popover, panel, title] = AddPopover<GUIQuestsPopover>(root, "quests", {1000, 700}, Purple);
    auto& scroll = AddRect(panel, "Scroll", Fill({50, 100, 50, 56})).Node().Add<ScrollView>();
    RectTransform& list = AddColumn(scroll.Rectangle(), Fill(), 16);
    list.Place(Anchor::Top, {}, {900, 0});
    list.layout->fitsHeight = true;
    scroll.content = list;
    popover.container = list.Node();
    popover.viewPrefab = Template::Define("Quest Row", BuildQuestRow);
    AddCloseButton(panel, popover);
    return popover;
}

} // namespace

void BuildGoalScreens(GUIController& gui, RectTransform& root) {
    gui.prisonTargetsPopover = BuildTargets(root);
    gui.questsPopover = BuildQuests(root);
}

} // namespace Content
