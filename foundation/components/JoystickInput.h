/// Two simple ways to move an object with a virtual joystick.
#pragma once

#include "platform/scene/Component.h"

class Camera;
class CharacterController;
class Joystick;

class IJoystickInputHandler {
public:
    virtual ~IJoystickInputHandler() = default;

    virtual void SetIsMoving(bool isMoving) = 0;
};

class IJoystickCharacterInputHandler {
public:
    virtual ~IJoystickCharacterInputHandler() = default;

    virtual void SetIsMoving(bool isMoving) = 0;
};

namespace JoystickInput {

/// Slides its object along the world's x and z.
class JoystickInput final : public Component {
public:
    float speed = 2;
    Required<Joystick> joystick{"joystick"};

private:
    void WhenStarted() override;
    void EachFrame(float deltaTime) override;

    Ref<IJoystickInputHandler> _handler;
};

/// Walks the character controller on its object as seen from the main camera. A centred stick tells nobody.
class JoystickCharacterInput final : public Component {
public:
    float speed = 2;
    Required<Joystick> joystick{"joystick"};

    void IncreaseSpeed(float value) { speed += value; }

private:
    void WhenStarted() override;
    void EachFrame(float deltaTime) override;

    Ref<IJoystickCharacterInputHandler> _handler;
    Ref<CharacterController> _characterController;
    Ref<Camera> _camera;
};

} // namespace JoystickInput
