/*
 * Runs the builders of the popover groups one after another, all with the same `gui` and the same
 * root canvas.
 */
#include "content/screens/Popovers.h"

#include "content/screens/popovers/PopoverKit.h"

void Content::BuildPopovers(GUIController& gui, RectTransform& root) {
    BuildConstructionScreens(gui, root);
    BuildGoalScreens(gui, root);
    BuildAdmissionScreen(gui, root);
    BuildDaySummaryScreen(gui, root);
    BuildShopScreens(gui, root);
    BuildOfferScreens(gui, root);
    BuildSettingsScreen(gui, root);
}
