/*
 * Merges keys, mouse and touch controls into one set of wishes. Read empties the drag and the
 * jump, so a second call in the same frame would miss them.
 */
#include "platform/firstperson/PlayerInputTuner.h"

#include "platform/application/Application.h"
#include "platform/firstperson/MobilePlayerInputHandler.h"

namespace {

constexpr float ReferenceHeight = 1080;

} // namespace

void PlayerInputTuner::SetKind(InputKind kind) {
    Input::FixKind(kind);
    ResetInput();
}

void PlayerInputTuner::SetSensitivity(float sensitivity) {
    _sensitivity = std::clamp(sensitivity, 0.0f, MaxSensitivity);
}

void PlayerInputTuner::UnlockCursor() {
    Input::SetPointerNeeded(this, true);
}

void PlayerInputTuner::SetUpCursor() {
    Input::SetPointerNeeded(this, false);
}

void PlayerInputTuner::ResetInput() {
    if (mobileInputHandler) mobileInputHandler->ResetInput();
}

PlayerInput PlayerInputTuner::Read() {
    PlayerInput input;
    if (Kind() == InputKind::KeyboardAndMouse) {
        // W and D together give (1, 1), which is shortened to about (0.71, 0.71), so diagonals are
        // no faster.
        input.move = Math::Normalized(Input::MoveAxes());
        if (Input::IsPointerCaptured()) input.look = Input::MouseDelta() * _sensitivity;
        input.run = Input::IsHeld(Key::LeftShift);
        input.jump = Input::WasPressed(Key::Space);
    }
    if (!mobileInputHandler) return input;

    Joystick& joystick = *mobileInputHandler->joystick;
    LookArea& lookArea = *mobileInputHandler->lookArea;
    // Reported even when no key is down, as that is what lifts the joystick's block after a
    // release.
    joystick.SetKeysHeld(input.move != Vec2(0));
    if (Input::IsPointerCaptured() && Input::MouseDelta() != Vec2(0)) lookArea.NoteMouseLook();

    if (input.move == Vec2(0)) input.move = joystick.Direction();
    // Scaled by screen height: at 2160 pixels, a drag of 100 turns by 100 * 0.15 / 2 = 7.5
    // degrees.
    input.look += lookArea.TakeDrag() * (_sensitivity * ReferenceHeight / Screen::Height());
    input.run |= mobileInputHandler->IsRunning();
    input.jump |= mobileInputHandler->TakeJump();
    return input;
}
