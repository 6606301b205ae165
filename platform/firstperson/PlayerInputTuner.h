/// Turns touches, or keys and the mouse, into what the player wants his body to do.
#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Component.h"

class MobilePlayerInputHandler;

struct InputConfigData {
    /// Touch on a phone, keyboard and mouse elsewhere.
    bool adaptToPlatform = true;
    InputKind initialInputKind = InputKind::Touch;
};

/// One frame's wishes.
struct PlayerInput {
    /// x to the right and y forward, at most 1 long.
    Vec2 move{0};
    /// Degrees to the right and up.
    Vec2 look{0};
    bool run = false;
    bool jump = false;
};

class PlayerInputTuner final : public Component {
public:
    static constexpr float MaxSensitivity = 0.4f;

    Ref<MobilePlayerInputHandler> mobileInputHandler;

    InputKind Kind() const { return Input::Kind(); }
    void SetKind(InputKind kind);

    /// Degrees for each pixel of a screen 1080 high that a finger moves, and for each step of the mouse.
    float Sensitivity() const { return _sensitivity; }
    /// Clamped to 0..`MaxSensitivity`.
    void SetSensitivity(float sensitivity);

    /// Frees the mouse pointer until `SetUpCursor` leaves it to the input kind again.
    void UnlockCursor();
    void SetUpCursor();

    /// Once a frame.
    PlayerInput Read();
    void ResetInput();

private:
    float _sensitivity = 0.15f;
};
