/// The touch controls of the first-person controller, on the screen's canvas.
#pragma once

#include "platform/firstperson/Joystick.h"
#include "platform/firstperson/LookArea.h"

class MobilePlayerInputHandler final : public Component {
public:
    Required<Joystick> joystick{"joystick"};
    Required<LookArea> lookArea{"lookArea"};

    /// Lets go of both controls, so that no drag outlasts a popover or an advertisement.
    void ResetInput();

    // For on-screen run and jump buttons.
    bool IsRunning() const { return _isRunning; }
    void SetRunning(bool isRunning) { _isRunning = isRunning; }
    void Jump() { _wantsJump = true; }
    bool TakeJump() { return std::exchange(_wantsJump, false); }

private:
    bool _isRunning = false;
    bool _wantsJump = false;
};
