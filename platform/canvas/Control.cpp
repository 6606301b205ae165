/*
 * Combines a control's own flag with its groups', and greys its rectangle to match the flag.
 */
#include "platform/canvas/Control.h"

void Control::SetInteractable(bool interactable) {
    _isInteractable = interactable;
    Rectangle().isGreyed = greysOut && !interactable;
}

bool Control::AcceptsPress() const {
    return _isInteractable && Pointers::GroupsAllowInteraction(Node());
}
