/// Gives the joystick's handle another look while it is dragged.
#pragma once

#include "platform/scene/Component.h"

class Joystick;

class JoystickHandleSwitcher final : public Component {
public:
    Required<Joystick> joystick{"joystick"};
    Required<SceneObject> activeObject{"activeObject"};
    Required<SceneObject> inactiveObject{"inactiveObject"};

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDrag();
};
