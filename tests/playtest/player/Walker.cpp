#include "tests/playtest/player/Walker.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/input/Key.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavPath.h"
#include "player/combat/PlayerCombatController.h"
#include "player/interaction/IInteractableObject.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "tests/playtest/player/Routes.h"
#include "ui/hud/GUIActionButton.h"
#include "ui/hud/GUIHUDView.h"
#include "world/doors/Door.h"
#include "world/doors/DoorInTheWay.h"
#include "world/doors/Locker.h"

namespace Playtest {

namespace {

/// Seconds.
constexpr float Patience = 45;
constexpr float ReplanInterval = 0.6f;
constexpr float CornerRadius = 0.25f;
constexpr int MaxDoorDepth = 3;

} // namespace

Walker::Walker(const PlayedGame& game, Controls& controls, RandomStream& random, std::function<bool()> isInterrupted)
    : _game(game), _controls(controls), _random(random), _isInterrupted(std::move(isInterrupted)) {}

bool Walker::Approach(const Component& thing, float distance) {
    const Ref<const Component> target = thing;
    const auto isInReach = [&] {
        return !target || AimPoint(target->Node(), _game.Eyes(), distance * 1.3f).has_value();
    };
    for (const double end = Time::Real() + Patience; Time::Real() < end;) {
        if (!target || !target->Node().IsActive() || _isInterrupted()) break;
        if (!isInReach()) {
            const Progress progress = Advance(StandingPlaces(_game, target->Node(), distance), isInReach);
            if (progress == Progress::GaveUp) break;
            if (progress == Progress::Walking) continue;
        }
        _controls.Move(_game, Vec3(0));
        if (Aim(target)) return true;
        // Somebody stands in the way, or the angle is too narrow.
        StepAside(_game.body.Node().Forward());
    }
    return GiveUp("get at", target);
}

bool Walker::Use(const Component& thing, CommandType command) {
    const Ref<const Component> target = thing;
    if (!WaitForHands()) return GiveUp("move his hands for", target);
    if (!target || !Approach(thing)) return false;
    for (const double end = Time::Real() + 0.7f; Time::Real() < end && Aim(target); _controls.Frame()) {
        if (!_controls.PressCommand(_game, command)) continue;
        WaitForHands();
        return true;
    }
    return GiveUp("find his command on", target);
}

bool Walker::SetDoor(const Door& door, bool isOpen) {
    if (door.IsOpen() == isOpen) return true;
    if (_doorDepth == MaxDoorDepth) return false;
    // Somebody else may have seen to it by the time he gets there.
    Walker toTheLock(_game, _controls, _random, [&] { return door.IsOpen() == isOpen || _isInterrupted(); });
    toTheLock._doorDepth = _doorDepth + 1;
    toTheLock._lastTroubles = _lastTroubles;
    toTheLock.Use(door.Locker(), isOpen ? CommandType::OpenDoor : CommandType::CloseDoor);
    _lastTroubles = toTheLock._lastTroubles;
    _controls.WaitUntil([&] { return door.IsOpen() == isOpen || _isInterrupted(); }, 1);
    if (door.IsOpen() != isOpen) return GiveUp("move", &door);
    _controls.WaitUntil(_isInterrupted, door.movingDelay + 0.1f);
    return true;
}

bool Walker::WalkTo(Vec3 place) {
    for (const double end = Time::Real() + Patience; Time::Real() < end;) {
        const Progress progress = Advance({place}, [] { return false; });
        if (progress != Progress::Walking) return Stop(progress == Progress::Arrived);
    }
    return Stop(false);
}

bool Walker::EmptyHands() {
    if (!WaitForHands()) return false;
    if (!_game.hands.PickedObject()) return true;
    _controls.Press(_game.hud.DropButton(), Key::R);
    return WaitForHands() && !_game.hands.PickedObject();
}

bool Walker::SetWeaponDrawn(bool isDrawn) {
    if (_game.combat.IsCombatActive() == isDrawn) return true;
    if (!WaitForHands()) return false;
    _controls.Press(_game.hud.FightButton(), Key::T);
    return WaitForHands() && _game.combat.IsCombatActive() == isDrawn;
}

Walker::Progress Walker::Advance(const std::vector<Vec3>& places, const std::function<bool()>& isThere) {
    if (places.empty()) return Progress::GaveUp;
    for (const Vec3& place : places) {
        const NavPath path = NavMesh::CalculatePath(_game.Feet(), place);
        if (path.IsComplete()) return Follow(path.corners, isThere);
    }
    // The nearest place can be one that nobody gets to, behind a counter for instance.
    for (const Vec3& place : {places.front(), places[places.size() / 2], places.back()}) {
        if (const Door* door = DoorInTheWay::Find(_game.Feet(), place))
            return SetDoor(*door, true) ? Progress::Walking : Progress::GaveUp;
    }
    return Progress::GaveUp;
}

Walker::Progress Walker::Follow(const std::vector<Vec3>& corners, const std::function<bool()>& isThere) {
    const Vec3 start = _game.Feet();
    Vec3 way{0};
    auto corner = corners.begin();
    for (const double end = Time::Real() + ReplanInterval; Time::Real() < end; _controls.Frame()) {
        if (_isInterrupted()) return Progress::GaveUp;
        const float near = std::max(CornerRadius, _game.body.walkSpeed * Time::Delta());
        while (corner != corners.end() && glm::distance(Math::Flat(*corner), _game.Feet()) < near) ++corner;
        if (corner == corners.end() || isThere()) return Progress::Arrived;
        way = Math::Flat(*corner) - _game.Feet();
        _controls.TurnTowards(_game, _game.Eyes() + way);
        _controls.Move(_game, way);
    }
    if (glm::distance(start, _game.Feet()) >= 0.3f) {
        _timesBlocked = 0;
    } else {
        ++_timesBlocked;
        StepAside(way);
    }
    return Progress::Walking;
}

// Each time in a row that he is still stuck he backs off further and for longer, as a person wedged between a tree and
// somebody would.
void Walker::StepAside(Vec3 blockedDirection) {
    const float widening = std::min(_timesBlocked, 5) * 10.0f;
    const Vec3 aside = Math::Euler(0, _random.Range(70.0f, 130.0f + widening) * (_random.Value() < 0.5f ? 1 : -1), 0) *
                       blockedDirection;
    const float seconds = _random.Range(0.2f, 0.5f) * (1 + std::min(_timesBlocked, 5) * 0.4f);
    for (const double end = Time::Real() + seconds; Time::Real() < end && !_isInterrupted(); _controls.Frame()) {
        _controls.Move(_game, aside);
    }
    _controls.Move(_game, Vec3(0));
}

bool Walker::Aim(const Ref<const Component>& thing) {
    for (const double end = Time::Real() + 1.5f; Time::Real() < end && thing && !_isInterrupted(); _controls.Frame()) {
        const std::optional<Vec3> point = AimPoint(thing->Node(), _game.Eyes(), 2.95f);
        if (!point) return false;
        const float degreesLeft = _controls.TurnTowards(_game, *point);
        if (degreesLeft < 6 && _game.hands.CurrentObject() == thing->Node().Find<IInteractableObject>()) return true;
    }
    return false;
}

bool Walker::WaitForHands() {
    _controls.WaitUntil([this] { return _game.hands.CanUseHands() || !_game.IsPlayerFree(); }, 4);
    return _game.hands.CanUseHands();
}

bool Walker::GiveUp(const char* what, const Component* thing) {
    constexpr int LinesKept = 4;
    if (thing && !_isInterrupted()) {
        if (std::ranges::count(_lastTroubles, '\n') == LinesKept) _lastTroubles.erase(0, _lastTroubles.find('\n') + 1);
        _lastTroubles += fmt::format("At {:.0f} s he could not {} {}\n", Time::Now(), what, thing->Node().Path());
    }
    return Stop(false);
}

bool Walker::Stop(bool result) {
    _controls.Move(_game, Vec3(0));
    return result;
}

} // namespace Playtest
