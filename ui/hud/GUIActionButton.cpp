/*
 * Turns a release into OnPressed and lets each kind of button show its status in its own way.
 */
#include "ui/hud/GUIActionButton.h"

#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"

void GUIActionButton::OnPointerUp(const PointerEvent& event) {
    GUITapButton::OnPointerUp(event);
    // A release on a node that is no longer active raises nothing.
    if (Node().IsActive()) OnPressed();
}

void GUIActionButtonWithInteractToggle::ChangeStatus(bool value) {
    Node().SetActive(value);
}

void GUIActionButtonWithSpriteChange::ChangeStatus(bool value) {
    hideWeaponImage->Node().SetActive(value);
    takeUpWeaponImage->Node().SetActive(!value);
    label->SetText(value ? combatLabel : regularLabel);
}
