/*
 * Moves an object by an on-screen joystick in two ways: one shifts the position directly along the
 * world's axes, the other steers a character controller relative to the camera and turns it to
 * face its path. Both look up an optional handler at the start and tell it about movement.
 */
#include "foundation/components/JoystickInput.h"

#include "foundation/extensions/JoystickHeldStatus.h"
#include "platform/firstperson/Joystick.h"
#include "platform/physics/CharacterController.h"
#include "platform/rendering/Camera.h"

namespace JoystickInput {

void JoystickInput::WhenStarted() {
    _handler = Node().Find<IJoystickInputHandler>();
}

void JoystickInput::EachFrame(float deltaTime) {
    const bool isHeld = JoystickHeldStatus::IsHeld(*joystick);
    if (_handler) _handler->SetIsMoving(isHeld);
    const Vec2 axes = joystick->Direction();
    // The stick's y becomes the world's z. The length of the tilt scales the step: axes of (0,
    // 0.5) at speed 4 give 2 units a second.
    if (isHeld) Node().SetPosition(Node().Position() + Vec3(axes.x, 0, axes.y) * speed * deltaTime);
}

void JoystickCharacterInput::WhenStarted() {
    _handler = Node().Find<IJoystickCharacterInputHandler>();
    _characterController = Node().Get<CharacterController>();
    _camera = Camera::Main();
}

void JoystickCharacterInput::EachFrame(float deltaTime) {
    const Vec2 axes = joystick->Direction();
    // The camera's pitch is taken out and the length restored, so looking down does not slow the
    // walk.
    const Vec3 forward = Math::Normalized(Math::Flat(_camera->Node().Forward()));
    const Vec3 right = Math::Normalized(Math::Flat(_camera->Node().Right()));
    // Normalising again makes the speed independent of the tilt: (0.3, 0.4) moves as fast as (0.6,
    // 0.8).
    const Vec3 direction = Math::Normalized(forward * axes.y + right * axes.x);
    if (direction == Vec3(0)) return;

    const bool isHeld = JoystickHeldStatus::IsHeld(*joystick);
    if (_handler) _handler->SetIsMoving(isHeld);
    if (!isHeld) return;
    Node().SetRotation(Math::LookRotation(direction));
    _characterController->Move(direction * speed * deltaTime);
}

} // namespace JoystickInput
