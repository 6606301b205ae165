/// The heads-up display, the markers behind it, and the level-up popover that its badge opens.
#pragma once

class Canvas;
class DataProvider;
class GUIHUDView;
class GUILevelUpPopover;
class GUITooltipView;
class RectTransform;

namespace Content {

struct HudParts {
    GUIHUDView* view = nullptr;
    GUITooltipView* tooltip = nullptr;
    Canvas* markersCanvas = nullptr;
    /// Fills the screen, and fades with the display.
    RectTransform* tutorialLayer = nullptr;
};

HudParts BuildHud(DataProvider& dataProvider);
GUILevelUpPopover& BuildLevelUpPopover(RectTransform& root);

} // namespace Content
