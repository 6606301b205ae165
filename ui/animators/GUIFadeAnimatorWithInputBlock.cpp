/*
 * Switches touch blocking when a fade arrives, and after a hide also resets the input handler if
 * there is one.
 */
#include "ui/animators/GUIFadeAnimatorWithInputBlock.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/firstperson/MobilePlayerInputHandler.h"

void GUIFadeAnimatorWithInputBlock::OnArrived(bool isVisible) {
    canvasGroup->SetBlocksTouches(isVisible);
    if (!isVisible && inputHandler) inputHandler->ResetInput();
}
