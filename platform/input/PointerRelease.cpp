/*
 * Lists itself as needing the pointer when enabled and withdraws when disabled.
 */
#include "platform/input/PointerRelease.h"

#include "platform/input/Input.h"

void PointerRelease::WhenEnabled() {
    Input::SetPointerNeeded(this, true);
}

void PointerRelease::WhenDisabled() {
    Input::SetPointerNeeded(this, false);
}
