/// Whether a finger is on the virtual joystick.
#pragma once

class Joystick;

namespace JoystickHeldStatus {

bool IsHeld(const Joystick& joystick);

} // namespace JoystickHeldStatus
