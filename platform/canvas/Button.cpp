/*
 * Passes a click on to OnClick only while AcceptsPress allows it.
 */
#include "platform/canvas/Button.h"

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsPress()) OnClick();
}
