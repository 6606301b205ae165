/// Fingers, keys and the mouse, as they stand in this frame. Screen points are pixels from the bottom left.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/input/Key.h"
#include "platform/math/Math.h"

NAMED_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);
NAMED_ENUM(InputKind, Touch, KeyboardAndMouse);

struct Touch {
    int fingerId = 0;
    /// `Began`, `Ended` and `Canceled` each last exactly one frame.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

namespace Input {

/// In the order in which they began. While the pointer is free, the left mouse button is finger 0.
const std::vector<Touch>& Touches();
const Touch* FindTouch(int fingerId);

bool IsHeld(Key key);
/// In this frame.
bool WasPressed(Key key);
bool WasReleased(Key key);
/// W, A, S, D and the arrows: x to the right and y forward, each -1, 0 or 1.
Vec2 MoveAxes();

Vec2 MousePosition();
/// In pixels, y up, whether the pointer is captured or not.
Vec2 MouseDelta();
/// Notches; away from the player is positive.
float WheelDelta();

/// `Touch` at first. A finger makes it `Touch`, and a movement key `KeyboardAndMouse`, unless it is fixed.
InputKind Kind();
void SetKind(InputKind kind);
/// Keeps the kind whatever the player presses: touch controls can then be worked with the mouse.
void FixKind(InputKind kind);
Event<InputKind>& OnKindChanged();

/// Whether the mouse turns the view instead of pointing. It does with keyboard and mouse while somebody wants that,
/// unless somebody else needs the pointer, Alt is held or the window has lost the focus. The window follows this.
bool IsPointerCaptured();
/// The first-person controller's wish; it ends with its owner.
void SetCaptureWanted(const Object* owner, bool wanted);
/// Keeps the pointer free until the owner takes that back or is gone. See also `PointerRelease`.
void SetPointerNeeded(const Object* owner, bool needed);
/// For what covers the whole game: the pointer is free, and every key reads as released.
void SetModal(const Object* owner, bool isModal);
/// The keys as they are, for the controls of what covers the game.
bool IsHeldEvenIfModal(Key key);
bool WasPressedEvenIfModal(Key key);
bool WasReleasedEvenIfModal(Key key);

/// Where events enter, from the window and from tests alike. They take effect in the next frame; a press and its
/// release sent together are spread over two frames.
namespace Inject {

void FingerDown(int fingerId, Vec2 position);
void FingerMove(int fingerId, Vec2 position);
void FingerUp(int fingerId, Vec2 position);
void FingerCancel(int fingerId);
/// Mouse buttons too. Repeats of a held key are ignored.
void KeyDown(Key key);
void KeyUp(Key key);
void MouseMove(Vec2 position, Vec2 delta);
void Wheel(float notches);
/// Lets go of every key and cancels every finger, as when the window loses the focus.
void ReleaseAll();

} // namespace Inject

} // namespace Input
