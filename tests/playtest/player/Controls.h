/// The automatic player's fingers, or his keyboard and mouse. Everything that takes time runs the engine's frames.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/math/Math.h"
#include "player/interaction/CommandData.h"
#include "tests/playtest/player/PlayedGame.h"

class Component;
class Joystick;
class LookArea;

namespace Playtest {

/// The buttons that stay on the game's screen.
enum class HudButton { Action, Buildings, Shop, Target, Settings };

class Controls {
public:
    /// `runFrame` runs one frame. It may throw, to break off whatever is being done.
    Controls(InputKind kind, std::function<void()> runFrame);

    InputKind Kind() const { return _kind; }

    void Frame() { _runFrame(); }
    void Wait(float realSeconds);
    /// False if the condition still does not hold after that time.
    bool WaitUntil(const std::function<bool()>& condition, float realSeconds);

    // These two act in the next frame. A direction is held until another is given, and zero stands still.
    void Move(const PlayedGame& game, Vec3 worldDirection);
    /// The same as he faces: x to his right, y ahead.
    void Push(const PlayedGame& game, Vec2 direction);
    /// As far as a hand can turn in a frame. Gives the degrees that are left.
    float TurnTowards(const PlayedGame& game, Vec3 point);
    void Turn(const PlayedGame& game, Vec2 degrees);
    void LetGo();

    void Tap(Vec2 screenPoint);
    /// False when it cannot be seen or pressed just now.
    bool Press(const Component& button);
    /// By its key, if he has a keyboard.
    bool Press(const Component& button, Key key);
    /// False when it cannot be seen or pressed just now; with a keyboard, by its key if it has one.
    bool Press(const PlayedGame& game, HudButton button, std::optional<Key> key = std::nullopt);
    /// Those that the action buttons show for the aimed object.
    std::vector<CommandType> ShownCommands(const PlayedGame& game) const;
    /// False unless the aimed object offers such a command.
    bool PressCommand(const PlayedGame& game, CommandType type);

private:
    void HoldKey(Key key, bool isHeld);
    void MoveStick(const Joystick& stick, Vec2 direction);
    void DragView(const LookArea& area, Vec2 pixels);

    InputKind _kind;
    std::function<void()> _runFrame;
    std::vector<Key> _heldKeys;
    /// Where the finger came down on the stick, and where the one that looks around is now.
    std::optional<Vec2> _stickOrigin;
    std::optional<Vec2> _lookFinger;
};

bool CanPress(const Component& button);

} // namespace Playtest
