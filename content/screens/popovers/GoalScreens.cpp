// The prison's targets, and the boss's quests.

#include "content/screens/popovers/PopoverKit.h"
#include "platform/canvas/ScrollView.h"
#include "ui/GUIController.h"
#include "ui/buildings/GUIPrisonTargetsPopover.h"
#include "ui/quests/GUIQuestsPopover.h"

namespace Content {
namespace {

using namespace Ui;

GUIPrisonTargetsPopover& BuildTargets(RectTransform& root) {
    auto [popover, panel, title] = AddPopover<GUIPrisonTargetsPopover>(root, "targets", {1180, 570}, Orange);
    popover.analyticsId = "targets";
    // The column is 1080 wide, the width of a row from AddTarget, and 414 high, enough for two
    // rows and the gap: 2 * 190 + 24 = 404.
    AddTargetRows(popover, AddColumn(panel, Fill({50, 100, 50, 56}), 24));
    AddCloseButton(panel, popover);
    return popover;
}

void BuildQuestRow(SceneObject& root) {
    RectTransform& row = RectTransform::Of(root);
    // As wide as the list in BuildQuests, which is the window's 1000 less 50 on either side. The
    // two have to change together.
    row.SetSize({900, 120});
    AddShape(row, Fill(), Sand, 28);
    AddPicture(row, At(Anchor::Left, {22, 0}, {80, 80}), Sprite::Emoji("📜"));
    root.Add<GUIQuestView>().label = AddText(row, Fill({124, 10, 24, 10}), {}, 42, Ink, Anchor::Left);
}

GUIQuestsPopover& BuildQuests(RectTransform& root) {
    auto [popover, panel, title] = AddPopover<GUIQuestsPopover>(root, "quests", {1000, 700}, Purple);
    auto& scroll = AddRect(panel, "Scroll", Fill({50, 100, 50, 56})).Node().Add<ScrollView>();
    RectTransform& list = AddColumn(scroll.Rectangle(), Fill(), 16);
    // Replaces the Fill the column was made with. Hung from the top with no height of its own, the
    // list grows downwards as fitsHeight adds up its rows, so it can become longer than the scroll
    // view.
    list.Place(Anchor::Top, {}, {900, 0});
    list.layout->fitsHeight = true;
    scroll.content = list;
    // Rows made from the template belong in the list, not in the scroll view, or the column
    // wouldn't stack them.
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
