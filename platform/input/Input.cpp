/*
 * Holds the state of fingers, keys and mouse, fed from a queue. Inject only appends to it; once a
 * frame BeginFrame ages the touches, clears the last frame's changes and applies events until one
 * has to wait. Stored keys, touches and mouse values change nowhere else, so all readers within a
 * frame see the same ones. Lists of owners decide on top of that whether the pointer is captured
 * and whether keys read as released.
 */
#include "platform/input/Input.h"

#include <bitset>
#include <deque>

#include "platform/application/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Lists.h"

namespace {

constexpr int MouseFinger = 0;

using Keys = std::bitset<static_cast<int>(Key::MouseMiddle) + 1>;
using Owners = std::vector<Ref<const Object>>;

// One queued change. Fields that a type does not use stay zero; a wheel event carries its notches
// in `delta.y`.
struct InputEvent {
    enum Type { FingerDown, FingerMove, FingerUp, FingerCancel, KeyDown, KeyUp, MouseMove, Wheel, ReleaseAll } type;
    /// Of a finger or a key.
    int id = 0;
    Vec2 position{0};
    Vec2 delta{0};
};

bool IsMovementKey(Key key) {
    constexpr Key keys[] = {Key::W, Key::A, Key::S, Key::D, Key::Left, Key::Right, Key::Up, Key::Down};
    return Contains(keys, key);
}

bool AnyAlive(const Owners& owners) {
    // An owner that is gone reads as null here, so its wish lapses even if it never took it back.
    return std::ranges::any_of(owners, [](const Object* owner) { return owner != nullptr; });
}

void SetListed(Owners& owners, const Object* owner, bool isListed) {
    RemoveGone(owners);
    // Removing before adding keeps each owner listed at most once, so one withdrawal is enough
    // however often it asked.
    RemoveFirst(owners, owner);
    if (isListed) owners.emplace_back(owner);
}

class InputState final : public Object {
public:
    InputState() { Engine::On(FramePhase::Input) += {this, &InputState::BeginFrame}; }

    // The result points into `touches` and is good only until that list next grows or shrinks.
    Touch* Find(int fingerId) {
        const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
        return found == touches.end() ? nullptr : &*found;
    }

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    Keys held, pressed, released;
    Vec2 mousePosition{0};
    Vec2 mouseDelta{0};
    float wheelDelta = 0;
    InputKind kind = InputKind::Touch;
    bool isKindFixed = false;
    Event<InputKind> onKindChanged;
    Owners wantingCapture, needingPointer, modal;

private:
    void BeginFrame() {
        // Touches that ended in the last frame have been seen by now and go; the rest become
        // Stationary with a zero delta. With `pressed` and `released` cleared as well, the first
        // queued event never has to wait, so the queue always moves on.
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
        pressed = released = {};
        mouseDelta = Vec2(0);
        wheelDelta = 0;
        // Stops at the first event that must wait, even if later ones could be applied. Down, up
        // and down of one key sent together take three frames.
        for (; !queue.empty() && !MustWait(queue.front()); queue.pop_front()) Apply(queue.front());
    }

    /// A key or finger changes once in a frame, so that no press goes unseen. The events behind it keep their order.
    bool MustWait(const InputEvent& event) {
        switch (event.type) {
            case InputEvent::KeyDown: return released[event.id];
            case InputEvent::KeyUp: return pressed[event.id];
            // While the button acts as a finger, a move would overwrite Began before anyone saw
            // it. Otherwise mouse moves need not wait.
            case InputEvent::MouseMove: return _isMouseTouching && HasChanged(MouseFinger);
            case InputEvent::Wheel:
            case InputEvent::ReleaseAll: return false;
            default: return HasChanged(event.id);
        }
    }

    bool HasChanged(int fingerId) {
        const Touch* touch = Find(fingerId);
        // Moved does not count as a change here, so many moves can merge into one frame.
        return touch && (touch->phase == TouchPhase::Began || touch->IsOver());
    }

    void Apply(const InputEvent& event) {
        switch (event.type) {
            case InputEvent::FingerDown:
                Suggest(InputKind::Touch);
                if (!Find(event.id)) touches.push_back({event.id, TouchPhase::Began, event.position});
                break;
            case InputEvent::FingerMove: Move(event.id, TouchPhase::Moved, event.position); break;
            case InputEvent::FingerUp: Move(event.id, TouchPhase::Ended, event.position); break;
            case InputEvent::FingerCancel:
                if (Touch* touch = Find(event.id)) touch->phase = TouchPhase::Canceled;
                break;
            case InputEvent::KeyDown: Press(static_cast<Key>(event.id)); break;
            case InputEvent::KeyUp: Release(static_cast<Key>(event.id)); break;
            case InputEvent::MouseMove:
                mousePosition = event.position;
                // Several moves in a frame add up, while the position keeps the last one.
                mouseDelta += event.delta;
                if (_isMouseTouching) Move(MouseFinger, TouchPhase::Moved, mousePosition);
                break;
            case InputEvent::Wheel: wheelDelta += event.delta.y; break;
            case InputEvent::ReleaseAll:
                // Every held key becomes released in this frame. A late KeyUp for one of them then
                // finds it not held and is ignored.
                released |= std::exchange(held, {});
                for (Touch& touch : touches) touch.phase = TouchPhase::Canceled;
                _isMouseTouching = false;
                break;
        }
    }

    void Move(int fingerId, TouchPhase phase, Vec2 position) {
        // The delta grows over the frame: going from 10 to 14 and then to 17 gives 4, then 4 + 17
        // - 14 = 7. A finger that is not listed is ignored.
        if (Touch* touch = Find(fingerId))
            *touch = {fingerId, phase, position, touch->delta + position - touch->position};
    }

    void Press(Key key) {
        const int index = static_cast<int>(key);
        // Key repeats end here, so `pressed` is set only by the first.
        if (held[index]) return;
        held[index] = pressed[index] = true;
        if (IsMovementKey(key)) Suggest(InputKind::KeyboardAndMouse);
        // The left button becomes a finger only while the pointer is free; during capture it is
        // just a key.
        if (key != Key::MouseLeft || Input::IsPointerCaptured() || Find(MouseFinger)) return;
        _isMouseTouching = true;
        touches.push_back({MouseFinger, TouchPhase::Began, mousePosition});
    }

    void Release(Key key) {
        const int index = static_cast<int>(key);
        if (!held[index]) return;
        held[index] = false;
        released[index] = true;
        // The flag tells whether this press began a touch, so a button pressed during capture ends
        // none.
        if (key == Key::MouseLeft && std::exchange(_isMouseTouching, false))
            Move(MouseFinger, TouchPhase::Ended, mousePosition);
    }

    void Suggest(InputKind used) {
        // The check has to be here, as SetKind itself changes even a fixed kind.
        if (!isKindFixed) Input::SetKind(used);
    }

    bool _isMouseTouching = false;
};

InputState& State() {
    return Engine::Get<InputState>();
}

bool Reads(const Keys& keys, Key key) {
    // Only the reading is masked: the state is still tracked under a modal owner, so a key held
    // throughout reads as held again once that owner is gone.
    return keys[static_cast<int>(key)] && !AnyAlive(State().modal);
}

void Send(InputEvent event) {
    State().queue.push_back(event);
}

} // namespace

const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

const Touch* Input::FindTouch(int fingerId) {
    return State().Find(fingerId);
}

bool Input::IsHeld(Key key) {
    return Reads(State().held, key);
}

bool Input::WasPressed(Key key) {
    return Reads(State().pressed, key);
}

bool Input::WasReleased(Key key) {
    return Reads(State().released, key);
}

bool Input::IsHeldEvenIfModal(Key key) {
    return State().held[static_cast<int>(key)];
}

bool Input::WasPressedEvenIfModal(Key key) {
    return State().pressed[static_cast<int>(key)];
}

bool Input::WasReleasedEvenIfModal(Key key) {
    return State().released[static_cast<int>(key)];
}

Vec2 Input::MoveAxes() {
    // A letter and its arrow count once, and opposites cancel out: D with Left gives 0.
    const auto either = [](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.0f : 0.0f; };
    return {either(Key::D, Key::Right) - either(Key::A, Key::Left),
            either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

Vec2 Input::MousePosition() {
    return State().mousePosition;
}

Vec2 Input::MouseDelta() {
    return State().mouseDelta;
}

float Input::WheelDelta() {
    return State().wheelDelta;
}

InputKind Input::Kind() {
    return State().kind;
}

void Input::SetKind(InputKind kind) {
    // Stored first, so listeners that ask for the kind get the new one; setting the same kind
    // again fires nothing.
    if (std::exchange(State().kind, kind) != kind) State().onKindChanged(kind);
}

void Input::FixKind(InputKind kind) {
    State().isKindFixed = true;
    SetKind(kind);
}

Event<InputKind>& Input::OnKindChanged() {
    return State().onKindChanged;
}

bool Input::IsPointerCaptured() {
    const InputState& state = State();
    // Worked out at each call and not stored, so a change of owner, kind or focus counts at once.
    return state.kind == InputKind::KeyboardAndMouse && AnyAlive(state.wantingCapture) &&
           !AnyAlive(state.needingPointer) && !AnyAlive(state.modal) && !IsHeld(Key::LeftAlt) &&
           !IsHeld(Key::RightAlt) && Application::HasFocus();
}

void Input::SetCaptureWanted(const Object* owner, bool wanted) {
    SetListed(State().wantingCapture, owner, wanted);
}

void Input::SetPointerNeeded(const Object* owner, bool needed) {
    SetListed(State().needingPointer, owner, needed);
}

void Input::SetModal(const Object* owner, bool isModal) {
    SetListed(State().modal, owner, isModal);
}

void Input::Inject::FingerDown(int fingerId, Vec2 position) {
    Send({InputEvent::FingerDown, fingerId, position});
}

void Input::Inject::FingerMove(int fingerId, Vec2 position) {
    Send({InputEvent::FingerMove, fingerId, position});
}

void Input::Inject::FingerUp(int fingerId, Vec2 position) {
    Send({InputEvent::FingerUp, fingerId, position});
}

void Input::Inject::FingerCancel(int fingerId) {
    Send({InputEvent::FingerCancel, fingerId});
}

void Input::Inject::KeyDown(Key key) {
    Send({InputEvent::KeyDown, static_cast<int>(key)});
}

void Input::Inject::KeyUp(Key key) {
    Send({InputEvent::KeyUp, static_cast<int>(key)});
}

void Input::Inject::MouseMove(Vec2 position, Vec2 delta) {
    Send({InputEvent::MouseMove, 0, position, delta});
}

void Input::Inject::Wheel(float notches) {
    Send({.type = InputEvent::Wheel, .delta = {0, notches}});
}

void Input::Inject::ReleaseAll() {
    // Queued like the rest, so presses sent before it are still applied first.
    Send({InputEvent::ReleaseAll});
}
