/*
 * Shows one of two objects according to the joystick's drag state, on each drag event and once on
 * enabling, as events are missed while disabled.
 */
#include "ui/hud/JoystickHandleSwitcher.h"

#include "platform/firstperson/Joystick.h"

void JoystickHandleSwitcher::WhenEnabled() {
    joystick->OnDrag += {this, &JoystickHandleSwitcher::OnDrag};
    OnDrag();
}

void JoystickHandleSwitcher::WhenDisabled() {
    joystick->OnDrag -= {this, &JoystickHandleSwitcher::OnDrag};
}

void JoystickHandleSwitcher::OnDrag() {
    activeObject->SetActive(joystick->IsDragging());
    inactiveObject->SetActive(!joystick->IsDragging());
}
