/*
 * Turns what the automatic player means to do into injected input: fingers when the input kind is
 * Touch, otherwise keys and a mouse. Moves and turns only inject, and take effect when the caller
 * runs a frame; taps and presses run a few frames themselves. The keys, the stick finger and the
 * looking finger stay down between calls and are remembered here, so each call sends just what has
 * changed. LetGo ends whatever is still held.
 */
#include "tests/playtest/player/Controls.h"

#include <utility>

#include "platform/application/Application.h"
#include "platform/canvas/KeyShortcut.h"
#include "platform/canvas/Pointers.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Lists.h"
#include "platform/core/Time.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/firstperson/Joystick.h"
#include "platform/firstperson/LookArea.h"
#include "platform/firstperson/MobilePlayerInputHandler.h"
#include "platform/firstperson/PlayerInputTuner.h"
#include "platform/scene/Component.h"
#include "ui/hud/GUIActionButton.h"
#include "ui/hud/GUICommandPanel.h"
#include "ui/hud/GUICommandView.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIRegularButton.h"

namespace Playtest {

namespace {

// Each finger has its own number, so walking and looking can go on together without one lifting
// the other.
enum Finger { TapFinger = 1, StickFinger, LookFinger };

// In degrees per second: at 60 frames a second he turns at most 10 degrees a frame on each axis.
constexpr float MaxTurnSpeed = 600;
/// The share of a direction along an axis from which its key is held.
constexpr float KeyThreshold = 0.38f;

} // namespace

// A button faded to half or less counts as not there. Press relies on the last test, since it uses
// the press point without looking again.
bool CanPress(const Component& button) {
    return button.Node().IsActive() && button.Node().Get<RectTransform>().ShownAlpha() > 0.5f &&
           Pointers::PressPoint(button.Node());
}

Controls::Controls(InputKind kind, std::function<void()> runFrame) : _kind(kind), _runFrame(std::move(runFrame)) {}

void Controls::Wait(float realSeconds) {
    WaitUntil([] { return false; }, realSeconds);
}

bool Controls::WaitUntil(const std::function<bool()>& condition, float realSeconds) {
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // that comes true in the last frame still counts.
    for (const double end = Time::Real() + realSeconds; !condition(); Frame()) {
        if (Time::Real() >= end) return false;
    }
    return true;
}

void Controls::Move(const PlayedGame& game, Vec3 worldDirection) {
    // Turning the direction back by his own yaw makes it relative to him: the way he faces becomes
    // (0, 1), whatever his yaw.
    const Vec3 local = Math::Euler(0, -game.body.Yaw(), 0) * Math::Normalized(Math::Flat(worldDirection));
    Push(game, {local.x, local.z});
}

void Controls::Push(const PlayedGame& game, Vec2 direction) {
    if (_kind == InputKind::Touch) return MoveStick(*game.inputTuner.mobileInputHandler->joystick, direction);
    // The threshold lets two keys be held for a slanting direction: (0.5, 0.87) holds W and D,
    // while (0.3, 0.95) holds W alone.
    HoldKey(Key::W, direction.y > KeyThreshold);
    HoldKey(Key::S, direction.y < -KeyThreshold);
    HoldKey(Key::D, direction.x > KeyThreshold);
    HoldKey(Key::A, direction.x < -KeyThreshold);
}

float Controls::TurnTowards(const PlayedGame& game, Vec3 point) {
    // Without the clamp, a point too steep for him to look at would leave degrees that no turning
    // could use up.
    const float pitch = std::clamp(game.body.PitchTowards(point), game.body.minPitch, game.body.maxPitch);
    const Vec2 wanted{Math::DeltaAngle(game.body.Yaw(), Math::YawOf(point - game.Eyes())), game.body.Pitch() - pitch};
    // Unscaled time keeps his hand as quick when the game's time is slowed, and the cap keeps one
    // long frame from swinging him more than 60 degrees on an axis.
    const float limit = MaxTurnSpeed * std::min(Time::UnscaledDelta(), 0.1f);
    Turn(game, glm::clamp(wanted, -limit, limit));
    // Measured before this turn: with 25 degrees to go and a limit of 10, it gives 25.
    return glm::length(wanted);
}

void Controls::Turn(const PlayedGame& game, Vec2 degrees) {
    // Dividing by the sensitivity cancels what the game multiplies by; the floor prevents division
    // by zero.
    const Vec2 steps = degrees / std::max(game.inputTuner.Sensitivity(), 0.01f);
    if (_kind == InputKind::Touch)
        return DragView(*game.inputTuner.mobileInputHandler->lookArea, steps * (Screen::Height() / 1080.0f));
    Input::Inject::MouseMove(Screen::Size() / 2.0f, steps);
}

void Controls::LetGo() {
    // Each record is emptied as it is released, so a second call does nothing. The tapping finger
    // needs no release here, as Tap lifts it at once.
    for (const Key key : std::exchange(_heldKeys, {})) Input::Inject::KeyUp(key);
    if (const auto at = std::exchange(_stickOrigin, std::nullopt)) Input::Inject::FingerUp(StickFinger, *at);
    if (const auto at = std::exchange(_lookFinger, std::nullopt)) Input::Inject::FingerUp(LookFinger, *at);
}

void Controls::Tap(Vec2 screenPoint) {
    if (_kind == InputKind::Touch) {
        Input::Inject::FingerDown(TapFinger, screenPoint);
        Input::Inject::FingerUp(TapFinger, screenPoint);
    } else {
        if (Input::IsPointerCaptured()) {
            // Held through HoldKey, so that LetGo can still release it if the frame throws.
            HoldKey(Key::LeftAlt, true);
            Frame();
        }
        Input::Inject::MouseMove(screenPoint, Vec2(0));
        Input::Inject::KeyDown(Key::MouseLeft);
        Input::Inject::KeyUp(Key::MouseLeft);
    }
    for (int frame = 0; frame < 3; ++frame) Frame();
    HoldKey(Key::LeftAlt, false);
}

bool Controls::Press(const Component& button) {
    if (!CanPress(button)) return false;
    Tap(*Pointers::PressPoint(button.Node()));
    return true;
}

// With a keyboard the key is sent whether or not the button shows, which is why PressCommand asks
// CanPress first.
bool Controls::Press(const Component& button, Key key) {
    if (_kind == InputKind::Touch) return Press(button);
    Input::Inject::KeyDown(key);
    Input::Inject::KeyUp(key);
    for (int frame = 0; frame < 3; ++frame) Frame();
    return true;
}

bool Controls::Press(const PlayedGame& game, HudButton button, std::optional<Key> key) {
    const GUIHUDView& hud = game.hud;
    const Component* pressed = nullptr;
    // Every HudButton needs a case, or the null pointer is dereferenced below.
    switch (button) {
        case HudButton::Action: pressed = &hud.ActionButton(); break;
        case HudButton::Buildings: pressed = &hud.BuildingsButton(); break;
        case HudButton::Shop: pressed = &hud.ShopButton(); break;
        case HudButton::Target: pressed = &hud.TargetButton(); break;
        case HudButton::Settings: pressed = &hud.SettingsButton(); break;
    }
    return key ? Press(*pressed, *key) : Press(*pressed);
}

std::vector<CommandType> Controls::ShownCommands(const PlayedGame& game) const {
    std::vector<CommandType> shown;
    for (const GUICommandView* view : game.hud.CommandPanel().ShownViews()) {
        if (CanPress(*view)) shown.push_back(view->Type());
    }
    return shown;
}

bool Controls::PressCommand(const PlayedGame& game, CommandType type) {
    for (const GUICommandView* view : game.hud.CommandPanel().ShownViews()) {
        // The shortcut must have a key even for touch, as it is read before Press chooses between
        // finger and key.
        if (view->Type() == type) return CanPress(*view) && Press(*view, view->shortcut->keys.at(0));
    }
    return false;
}

void Controls::HoldKey(Key key, bool isHeld) {
    // Push repeats its wishes on every call; only a change may reach the input.
    if (isHeld == Contains(_heldKeys, key)) return;
    if (isHeld) {
        _heldKeys.push_back(key);
        Input::Inject::KeyDown(key);
    } else {
        RemoveFirst(_heldKeys, key);
        Input::Inject::KeyUp(key);
    }
}

void Controls::MoveStick(const Joystick& stick, Vec2 direction) {
    // The game can take the stick out from under the finger, which then has to come down anew.
    if (_stickOrigin && (direction == Vec2(0) || !stick.IsDragging())) {
        return Input::Inject::FingerUp(StickFinger, *std::exchange(_stickOrigin, std::nullopt));
    }
    if (direction == Vec2(0)) return;
    // The offset is from where the finger came down, not from its last place: straight ahead with
    // a range of 100 and a scale of 0.5 puts it 50 above that point.
    if (_stickOrigin)
        return Input::Inject::FingerMove(StickFinger,
                                         *_stickOrigin + direction * stick.range * stick.Node().WorldScale().x);
    // The lifted finger may still be listed as a touch; he waits for a later call before using its
    // number again.
    if (Input::FindTouch(StickFinger)) return;
    _stickOrigin = Pointers::PressPoint(stick.Node());
    if (_stickOrigin) Input::Inject::FingerDown(StickFinger, *_stickOrigin);
}

void Controls::DragView(const LookArea& area, Vec2 pixels) {
    // The first call only puts the finger down, so turning starts with the next one.
    if (!_lookFinger) {
        if (Input::FindTouch(LookFinger) || glm::length(pixels) < 0.5f) return;
        _lookFinger = Pointers::PressPoint(area.Node());
        if (_lookFinger) Input::Inject::FingerDown(LookFinger, *_lookFinger);
        return;
    }
    const Vec2 next = glm::clamp(*_lookFinger + pixels, Vec2(0), Screen::Size());
    // Less than a quarter of the wanted way means the screen's edge stopped him: at 1910 of 1920,
    // a drag of 100 gets only 10. He lifts the finger and a later call sets it down afresh.
    const bool isAtEdge = glm::distance(next, *_lookFinger) < glm::length(pixels) / 4;
    if (isAtEdge || !area.IsPressed())
        return Input::Inject::FingerUp(LookFinger, *std::exchange(_lookFinger, std::nullopt));
    _lookFinger = next;
    Input::Inject::FingerMove(LookFinger, next);
}

} // namespace Playtest
