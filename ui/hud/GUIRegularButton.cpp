/*
 * Raises OnClick on release, after the base class has handled it.
 */
#include "ui/hud/GUIRegularButton.h"

void GUIRegularButton::OnPointerUp(const PointerEvent& event) {
    GUITapButton::OnPointerUp(event);
    OnClick();
}
