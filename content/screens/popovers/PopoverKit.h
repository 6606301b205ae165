/// What the popovers' screens share, and the builder of each family of them.
#pragma once

#include "content/screens/kit/ScreenKit.h"

class GUIController;

namespace Content {

void BuildConstructionScreens(GUIController& gui, RectTransform& root);
void BuildGoalScreens(GUIController& gui, RectTransform& root);
void BuildAdmissionScreen(GUIController& gui, RectTransform& root);
void BuildDaySummaryScreen(GUIController& gui, RectTransform& root);
void BuildShopScreens(GUIController& gui, RectTransform& root);
void BuildOfferScreens(GUIController& gui, RectTransform& root);
void BuildSettingsScreen(GUIController& gui, RectTransform& root);

namespace Ui {

/// An entry of the popovers' table.
LocalizedString Words(const std::string& entry);

template <class Popover>
struct OpenWindow {
    Popover& popover;
    RectTransform& panel;
    Label& title;
};

/// A closed popover in the usual window, named and titled after an entry of the table.
template <class Popover>
OpenWindow<Popover> AddPopover(RectTransform& root, const std::string& entry, Vec2 size, Color ribbon = Teal) {
    auto& popover = root.AddChild(entry).Node().Add<Popover>();
    RectTransform& panel = MakePopover(popover, size);
    return {popover, panel, AddWindow(panel, Words(entry), ribbon)};
}

/// A picture before turning rays, in a well.
Image& AddShowcase(RectTransform& parent, const Spot& spot, const Sprite& sprite = {}, Color color = Teal);
/// A coin and an amount, centred together. The label's parent is the pair.
Label& AddAmount(RectTransform& parent, const Spot& spot);
/// A green button that starts an advert.
Button& AddAdButton(RectTransform& parent, const Spot& spot, const LocalizedString& text);
/// The row of one of the prison's goals. Gives the label of its progress, whose parent is the row.
Label& AddTarget(RectTransform& column, const std::string& entry, const char* emoji, Color color);

/// For the lobby and the targets popover, whose fields have the same names.
template <class View>
void AddTargetRows(View& view, RectTransform& column) {
    view.prisonLevelTargetValue = AddTarget(column, "prison_level", "🏗", Teal);
    view.prisonLevelTargetContainer = view.prisonLevelTargetValue->Node().Parent();
    view.releasedPrisonersTargetValue = AddTarget(column, "released", "🔓", Blue);
    view.releasedPrisonersTargetContainer = view.releasedPrisonersTargetValue->Node().Parent();
}

} // namespace Ui
} // namespace Content
