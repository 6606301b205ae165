/*
 * Hides the frame counter at the start and forwards hide requests to the animator.
 */
#include "ui/hud/GUIHUDView.h"

#include "platform/canvas/Label.h"
#include "ui/hud/GUIHUDViewAnimator.h"

void GUIHUDView::WhenStarted() {
    fpsCounter->Node().SetActive(false);
}

void GUIHUDView::SetHUDHidden(bool isHidden, bool animate) {
    viewAnimator->SetHUDHidden(isHidden, animate);
}
