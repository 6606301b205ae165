#include "tests/playtest/player/Walker.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
#include "tests/playtest/player/Sight.h"
#include "ui/hud/GUIActionButton.h"
#include "ui/hud/GUIHUDView.h"
#include "world/doors/Door.h"
#include "world/doors/DoorInTheWay.h"
#include "world/doors/Locker.h"
#include "world/rooms/PrisonRoom.h"

namespace Playtest {

namespace {

/// Seconds.
constexpr float Patience = 45;
constexpr float ReplanInterval = 0.6f;
constexpr float CornerRadius = 0.25f;
constexpr int MaxDoorDepth = 3;
/// Seconds for which he keeps in mind where he saw somebody on his way.
constexpr float PeopleRemembered = 8;
/// Between his middle and that of somebody in his way; each of them is about 0.6 m across.
constexpr float TouchingDistance = 0.8f;
/// Those seen nearer than this to him are in the way of his way round.
constexpr float NearbyDistance = 3;
/// A way round somebody passes by a ring of places this far from his middle, and keeps clear of it by the other.
constexpr float RoundRadius = 0.95f;
constexpr float PassingClearance = 0.7f;
constexpr int RoundDirections = 12;
/// Metres. Something seen this much further on than he knows it to be has to be looked for again.
constexpr float LostSightDistance = 1.5f;

float FlatDistanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
    const Vec3 p = Math::Flat(point), from = Math::Flat(a), along = Math::Flat(b) - from;
    const float length2 = glm::dot(along, along);
    const float t = length2 > 0 ? std::clamp(glm::dot(p - from, along) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, from + along * t);
}

float Length(const std::vector<Vec3>& corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

} // namespace

Walker::Walker(const PlayedGame& game, const Sight& sight, Controls& controls, RandomStream& random,
               std::function<bool()> isInterrupted, bool isNewcomer)
    : _game(game),
      _sight(sight),
      _controls(controls),
      _random(random),
      _isInterrupted(std::move(isInterrupted)),
      _isNewcomer(isNewcomer) {}

bool Walker::Approach(const Component& thing, float distance) {
    const Ref<const Component> target = thing;
    const auto isInReach = [&] {
        return !target || AimPoint(target->Node(), _game.Eyes(), distance * 1.3f).has_value();
    };
    // He heads for where he knows it to be, and learns that it has moved only by seeing it, or its place without it.
    std::optional<Vec3> known = _sight.KnownPlace(thing.Node());
    const auto isSeen = [&] {
        return !target || _sight.Sees(target->Node()) || IsSeenPerson(*target) || _sight.IsMarked(target->Node());
    };
    for (const double end = Time::Real() + Patience; Time::Real() < end;) {
        if (!target || !target->Node().IsActive() || _isInterrupted()) break;
        if (isSeen()) known = target->Node().Position();
        if (known && glm::distance(Math::Flat(*known), Math::Flat(target->Node().Position())) > LostSightDistance) {
            const std::optional<Vec3> there = NavMesh::SamplePosition(*known, 1);
            const Progress progress = there ? Advance({*there}, isSeen) : Progress::GaveUp;
            if (progress == Progress::Walking) continue;
            if (progress == Progress::Arrived && isSeen()) continue;
            return GiveUp("find", target);
        }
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

bool Walker::IsSeenPerson(const Component& thing) const {
    const auto* prisoner = thing.Node().FindInParents<Prisoner>();
    return prisoner && _sight.Sees(*prisoner);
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
    Walker toTheLock(
        _game, _sight, _controls, _random, [&] { return door.IsOpen() == isOpen || _isInterrupted(); }, _isNewcomer);
    toTheLock._doorDepth = _doorDepth + 1;
    toTheLock._lastTroubles = _lastTroubles;
    toTheLock.Use(door.Locker(), isOpen ? CommandType::OpenDoor : CommandType::CloseDoor);
    _lastTroubles = toTheLock._lastTroubles;
    _timesGivenUp += toTheLock._timesGivenUp;
    _controls.WaitUntil([&] { return door.IsOpen() == isOpen || _isInterrupted(); }, 1);
    if (door.IsOpen() != isOpen) return GiveUp("move", &door);
    _controls.WaitUntil(_isInterrupted, door.movingDelay + 0.1f);
    return true;
}

bool Walker::Approach(Handle thing, float distance) {
    if (const Component* component = _sight.Resolve(thing)) return Approach(*component, distance);
    return LookForGone(thing);
}

bool Walker::Use(Handle thing, CommandType command) {
    if (const Component* component = _sight.Resolve(thing)) return Use(*component, command);
    return LookForGone(thing);
}

bool Walker::SetDoor(Handle door, bool isOpen) {
    if (const auto* component = dynamic_cast<const Door*>(_sight.Resolve(door))) return SetDoor(*component, isOpen);
    return LookForGone(door);
}

bool Walker::LookForGone(Handle thing) {
    const std::optional<Vec3> place = _sight.KnownPlace(thing);
    if (place && glm::distance(Math::Flat(*place), _game.Feet()) > 1.5f) {
        if (const std::optional<Vec3> there = NavMesh::SamplePosition(*place, 1)) WalkTo(*there);
    }
    return Stop(false);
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
        if (path.IsComplete() && (!_isNewcomer || KnowsWay(path.corners))) return Follow(path.corners, isThere);
    }
    if (_isNewcomer && !KnowsWay({_game.Feet(), places.front()})) return Explore(places.front(), isThere);
    // The nearest place can be one that nobody gets to, behind a counter for instance.
    for (const Vec3& place : {places.front(), places[places.size() / 2], places.back()}) {
        if (const Door* door = DoorInTheWay::Find(_game.Feet(), place))
            return SetDoor(*door, true) ? Progress::Walking : Progress::GaveUp;
    }
    return Progress::GaveUp;
}

Walker::Progress Walker::Follow(const std::vector<Vec3>& corners, const std::function<bool()>& isThere) {
    NoticePeople();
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
        // Should his way round be blocked too, stepping aside by chance is left.
        if (_timesBlocked % 2 == 0 || !GoRound(corner, corners.end(), isThere)) StepAside(way);
    }
    return Progress::Walking;
}

bool Walker::KnowsWay(const std::vector<Vec3>& corners) const {
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 from = corners[i], to = i + 1 < corners.size() ? corners[i + 1] : corners[i];
        const int steps = std::max(1, static_cast<int>(glm::distance(from, to) / 0.5f));
        for (int step = 0; step <= steps; ++step) {
            if (!_sight.HasSeenRoom(_sight.RoomAt(glm::mix(from, to, static_cast<float>(step) / steps)))) return false;
        }
    }
    return true;
}

Walker::Progress Walker::Explore(Vec3 place, const std::function<bool()>& isThere) {
    constexpr float DoorSide = 1.2f;
    constexpr float TriedDoorRest = 60;
    const auto rest = [this](const Door& door) {
        std::erase_if(_doorsTried, [&](const auto& tried) { return !tried.first || tried.first == &door; });
        _doorsTried.emplace_back(&door, Time::Now() + TriedDoorRest);
    };
    const Vec3 feet = _game.Feet();
    const Vec3 wanted = Math::Flat(place) - feet;
    struct Exit {
        const Door* door;
        Vec3 beyond;
        float distance;
        float degrees;
    };
    std::vector<Exit> exits;
    for (const Door* door : _sight.DoorsSeen()) {
        const auto isResting = [&](const auto& tried) { return tried.first == door && Time::Now() < tried.second; };
        if (std::ranges::any_of(_doorsTried, isResting)) continue;
        const PrisonRoom* room = _sight.RoomBehind(*door);
        if (!room || _sight.HasSeenRoom(room)) continue;
        // Inside: the side of it in that room, or else the side away from him.
        const Vec3 middle = Math::Flat(door->Node().Position());
        std::optional<Vec3> beyond;
        float farthest = 0;
        for (const Vec3& side : {Math::Right, -Math::Right, Math::Forward, -Math::Forward}) {
            const std::optional<Vec3> point = NavMesh::SamplePosition(middle + side * DoorSide, 0.6f);
            if (!point) continue;
            if (_sight.RoomAt(*point) == room) {
                beyond = point;
                break;
            }
            if (glm::distance(*point, feet) > farthest) beyond = point, farthest = glm::distance(*point, feet);
        }
        if (!beyond) continue;
        const Vec3 toDoor = middle - feet;
        const float degrees = glm::length(toDoor) < 0.01f || glm::length(wanted) < 0.01f
                                  ? 0
                                  : glm::degrees(std::acos(std::clamp(
                                        glm::dot(Math::Normalized(toDoor), Math::Normalized(wanted)), -1.0f, 1.0f)));
        exits.push_back({door, *beyond, glm::length(toDoor), degrees});
    }
    if (exits.empty()) {
        // He knows no door that leads on: he walks through what he knows to where it comes nearest, and looks round.
        std::optional<Vec3> nearer;
        for (const Vec3& point : _sight.KnownFloor()) {
            if (glm::distance(point, Math::Flat(place)) + 1 > glm::distance(feet, Math::Flat(place))) continue;
            if (!nearer || glm::distance(point, Math::Flat(place)) < glm::distance(*nearer, Math::Flat(place)))
                nearer = point;
        }
        const NavPath path = nearer ? NavMesh::CalculatePath(feet, *nearer) : NavPath{};
        if (path.IsComplete() && KnowsWay(path.corners)) {
            const Progress progress = Follow(path.corners, isThere);
            if (progress != Progress::Arrived) return progress;
        }
        for (int frame = 0; frame < 90 && !_isInterrupted(); ++frame, _controls.Frame()) _controls.Turn(_game, {4, 0});
        return nearer ? Progress::Walking : Progress::GaveUp;
    }
    // The nearest of those in its direction, or else the one most nearly in it.
    const auto isAhead = [](const Exit& exit) { return exit.degrees < 90; };
    const auto best =
        std::ranges::any_of(exits, isAhead)
            ? std::ranges::min_element(
                  exits, {},
                  [&](const Exit& exit) { return isAhead(exit) ? exit.distance : std::numeric_limits<float>::max(); })
            : std::ranges::min_element(exits, {}, &Exit::degrees);
    const Door& door = *best->door;
    const NavPath path = NavMesh::CalculatePath(feet, best->beyond);
    if (path.IsComplete()) {
        const Progress progress = Follow(path.corners, isThere);
        // Through it and nothing new in view: that door is no way on for now.
        if (progress == Progress::Arrived && !isThere()) rest(door);
        return progress == Progress::Arrived && !isThere() ? Progress::Walking : progress;
    }
    if (!door.IsOpen() && SetDoor(door, true)) return Progress::Walking;
    rest(door);
    return Progress::Walking;
}

void Walker::NoticePeople() {
    const double now = Time::Now();
    std::erase_if(_peopleSeen, [&](const auto& seen) { return now - seen.second.time > PeopleRemembered; });
    for (const Prisoner* prisoner : _sight.PrisonersInView()) {
        _peopleSeen[prisoner->ID()] = {Math::Flat(prisoner->Node().Position()), now};
    }
}

// The way on the mesh knows nothing of people, so it can lead him again and again into the gap between somebody who
// stands still and a wall. He goes round the one whom he saw there instead, by whichever side is open.
bool Walker::GoRound(std::vector<Vec3>::const_iterator corner, std::vector<Vec3>::const_iterator end,
                     const std::function<bool()>& isThere) {
    NoticePeople();
    const Vec3 feet = _game.Feet();
    std::vector<Vec3> people;
    for (const auto& [id, seen] : _peopleSeen) {
        if (glm::distance(seen.place, feet) < NearbyDistance) people.push_back(seen.place);
    }
    const auto isAgainst = [&](Vec3 person) { return glm::distance(person, feet) < TouchingDistance; };
    if (std::ranges::none_of(people, isAgainst)) return false;
    const auto isClearOfPeople = [&](Vec3 place, float clearance) {
        return std::ranges::all_of(people,
                                   [&](Vec3 person) { return glm::distance(Math::Flat(place), person) >= clearance; });
    };
    const auto beyond =
        std::find_if(corner, end, [&](Vec3 place) { return isClearOfPeople(place, RoundRadius + PassingClearance); });
    if (beyond == end) return false;

    // The places to pass by, round everybody near, between where he stands and the first corner past them.
    std::vector<Vec3> places{feet};
    for (const Vec3& person : people) {
        for (int i = 0; i < RoundDirections; ++i) {
            const Vec3 wanted = person + Math::Euler(0, 360.0f * i / RoundDirections, 0) * Math::Forward * RoundRadius;
            const std::optional<Vec3> place = NavMesh::SamplePosition(wanted, 0.15f);
            if (place && glm::distance(Math::Flat(*place), wanted) < 0.15f && isClearOfPeople(*place, PassingClearance))
                places.push_back(*place);
        }
    }
    places.push_back(*beyond);
    const size_t goal = places.size() - 1;
    const auto wayBetween = [&](size_t from, size_t to) -> std::optional<std::vector<Vec3>> {
        const NavPath path = NavMesh::CalculatePath(places[from], places[to]);
        if (!path.IsComplete() || path.corners.empty()) return std::nullopt;
        for (const Vec3& person : people) {
            // He may stand against somebody already, so the first stretch need only take him no closer.
            const float start = glm::distance(Math::Flat(path.corners.front()), person);
            const float clearance = from == 0 ? std::min(PassingClearance, start - 0.02f) : PassingClearance;
            for (size_t i = 1; i < path.corners.size(); ++i) {
                if (FlatDistanceToSegment(person, path.corners[i - 1], path.corners[i]) < clearance)
                    return std::nullopt;
            }
        }
        return path.corners;
    };

    // The shortest way through the ring; there are few enough places to try every pair.
    std::vector<float> length(places.size(), std::numeric_limits<float>::infinity());
    std::vector<size_t> previous(places.size(), 0);
    std::vector<std::vector<Vec3>> ways(places.size());
    std::vector<bool> isDone(places.size(), false);
    length[0] = 0;
    for (size_t next = 0; next != goal;) {
        isDone[next] = true;
        for (size_t to = 1; to < places.size(); ++to) {
            if (isDone[to]) continue;
            auto way = wayBetween(next, to);
            if (way && length[next] + Length(*way) < length[to]) {
                length[to] = length[next] + Length(*way);
                previous[to] = next;
                ways[to] = std::move(*way);
            }
        }
        next = goal;
        for (size_t i = 1; i < places.size(); ++i) {
            if (!isDone[i] && length[i] < length[next]) next = i;
        }
        if (!std::isfinite(length[next])) return false;
    }
    // Nobody stands in the way that the mesh gives, so something else holds him.
    if (previous[goal] == 0) return false;
    std::vector<Vec3> passing;
    for (size_t at = previous[goal]; at != 0; at = previous[at])
        passing.insert(passing.begin(), ways[at].begin(), ways[at].end());

    for (const Vec3& place : passing) {
        const float seconds = glm::distance(place, _game.Feet()) / _game.body.walkSpeed * 2 + 0.5f;
        for (const double until = Time::Real() + seconds; Time::Real() < until; _controls.Frame()) {
            if (_isInterrupted() || isThere()) return true;
            const Vec3 way = Math::Flat(place) - _game.Feet();
            if (glm::length(way) < CornerRadius) break;
            _controls.TurnTowards(_game, _game.Eyes() + way);
            _controls.Move(_game, way);
        }
    }
    _controls.Move(_game, Vec3(0));
    return true;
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
        ++_timesGivenUp;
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
