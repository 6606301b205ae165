/*
 * Reads the joystick's drag state through a table of fields keyed by name.
 */
#include "foundation/extensions/JoystickHeldStatus.h"

#include "foundation/extensions/Reflection.h"
#include "platform/firstperson/Joystick.h"

bool JoystickHeldStatus::IsHeld(const Joystick& joystick) {
    static const Reflection::Fields<Joystick> fields{{"isHeld", &Joystick::IsDragging}};
    const std::any field = Reflection::GetInstanceField(fields, joystick, "isHeld");
    // The pointer form gives null instead of throwing, so a value that is no `bool` counts as not
    // held.
    const bool* isHeld = std::any_cast<bool>(&field);
    return isHeld && *isHeld;
}
