/*
 * Turns the first touch of a frame into a press event and a matching release event.
 */
#include "services/game/ads/GlobalInputTracker.h"

#include "platform/input/Input.h"

bool GlobalInputTracker::IsAnyKeyPressed() const {
    constexpr Key trackedKeys[] = {Key::W, Key::A, Key::S, Key::D, Key::E, Key::R, Key::T};
    return std::ranges::any_of(trackedKeys, Input::IsHeld);
}

void GlobalInputTracker::EachFrame(float) {
    if (Input::Touches().empty()) return;
    const Touch first = Input::Touches().front();
    if (first.phase == TouchPhase::Began) {
        _isPressed = true;
        OnUserInteractionChanged(true);
    }
    // The exchange clears the flag as it reads it, so one press is released once.
    if (first.IsOver() && std::exchange(_isPressed, false)) OnUserInteractionChanged(false);
}
