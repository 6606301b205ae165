#include "tests/playtest/player/Walker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Key.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavPath.h"
#include "tests/playtest/player/Routes.h"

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
/// Metres in front of and behind a doorway's middle where one stands who goes through it.
constexpr float DoorwaySide = 0.9f;
/// As long as a person takes to see where he has come.
constexpr float LookingInSeconds = 0.3f;

} // namespace

Walker::Walker(const PlayedGame& game, const Sight& sight, Controls& controls, RandomStream& random,
               std::function<bool()> isInterrupted, bool isNewcomer)
    : _game(game),
      _sight(sight),
      _way(game, sight),
      _controls(controls),
      _random(random),
      _isInterrupted(std::move(isInterrupted)),
      _isNewcomer(isNewcomer) {}

bool Walker::Approach(const Aimable& target, float distance) {
    const auto isInReach = [&] { return !target || _way.AimPoint(target, _way.Eyes(), distance * 1.3f).has_value(); };
    // He heads for where he knows it to be, and learns that it has moved only by seeing it, or its place without it.
    // What never moves he finds by the floor plan, seen or not.
    const bool isFixed = _way.IsFixed(target);
    const auto isSeen = [&] { return !target || isFixed || _way.Sees(target); };
    std::optional<Vec3> known = _way.KnownPlace(target);
    if (!known && _told && _way.IsPartOf(target, _told->first)) known = _told->second;
    for (const double end = Time::Real() + Patience; Time::Real() < end;) {
        if (!target || _isInterrupted()) break;
        if (isSeen()) known = _way.KnownPlace(target);
        if (!isSeen() && !known) {
            // Asked for something that he has not seen, he looks round for it where he stands.
            for (int frame = 0; frame < 90 && !isSeen() && !_isInterrupted(); ++frame, _controls.Frame())
                _controls.Turn(_game, {4, 0});
            if (isSeen()) continue;
            return GiveUp("find", target);
        }
        if (!isSeen()) {
            const std::optional<Vec3> there = NavMesh::SamplePosition(*known, 1);
            const Progress progress = there ? Advance({*there}, isSeen) : Progress::GaveUp;
            if (progress == Progress::Walking) continue;
            if (progress == Progress::Arrived && isSeen()) continue;
            // Where he saw it, he looks for it once more.
            for (int frame = 0; frame < 30 && !isSeen() && !_isInterrupted(); ++frame, _controls.Frame())
                _controls.TurnTowards(_game, *known);
            if (isSeen()) continue;
            return GiveUp("find", target);
        }
        if (!isInReach()) {
            const Progress progress = Advance(StandingPlaces(_way, target, distance), isInReach);
            if (progress == Progress::GaveUp) break;
            if (progress == Progress::Walking) continue;
        }
        _controls.Move(_game, Vec3(0));
        if (Aim(target)) return true;
        // Somebody stands in the way, or the angle is too narrow.
        StepAside(_way.Facing());
    }
    return GiveUp("get at", target);
}

bool Walker::Use(const Aimable& target, CommandType command) {
    if (!WaitForHands()) return GiveUp("move his hands for", target);
    if (!target || !Approach(target)) return false;
    for (const double end = Time::Real() + 0.7f; Time::Real() < end && Aim(target); _controls.Frame()) {
        if (!_controls.PressCommand(_game, command)) continue;
        WaitForHands();
        return true;
    }
    return GiveUp("find his command on", target);
}

bool Walker::SetDoor(const Aimable& door, bool isOpen) {
    // How it stands he knows as he last saw it, and he sees it again on his way to the lock.
    const auto isThatWay = [&] {
        const std::optional<DoorSeen> seen = _way.AsSeen(door);
        return seen && seen->isOpen == isOpen;
    };
    if (isThatWay()) return true;
    if (_doorDepth == MaxDoorDepth) return false;
    // Somebody else may have seen to it by the time he gets there.
    Walker toTheLock(
        _game, _sight, _controls, _random, [&] { return isThatWay() || _isInterrupted(); }, _isNewcomer);
    toTheLock._doorDepth = _doorDepth + 1;
    toTheLock._lastTroubles = _lastTroubles;
    toTheLock.Use(_way.LockOf(door), isOpen ? CommandType::OpenDoor : CommandType::CloseDoor);
    _lastTroubles = toTheLock._lastTroubles;
    _timesGivenUp += toTheLock._timesGivenUp;
    _controls.WaitUntil([&] { return isThatWay() || _isInterrupted(); }, 1);
    if (!isThatWay()) return GiveUp("move", door);
    _controls.WaitUntil(_isInterrupted, _way.MovingSeconds(door) + 0.1f);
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
    if (const Component* component = _sight.Resolve(door)) return SetDoor(Aimable(*component), isOpen);
    return LookForGone(door);
}

bool Walker::LookForGone(Handle thing) {
    const std::optional<Vec3> place = _sight.KnownPlace(thing);
    if (place && glm::distance(Math::Flat(*place), _way.Feet()) > 1.5f) {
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

bool Walker::MarksTheWay(const OffScreenTarget& marker) const {
    return _way.DoorwayMarkedBy(marker).has_value();
}

bool Walker::GoThrough(const OffScreenTarget& marker) {
    return GoThrough(_way.DoorwayMarkedBy(marker));
}

bool Walker::GoThrough(Handle marker) {
    return GoThrough(_way.DoorwayMarkedBy(_sight.Resolve(marker)));
}

bool Walker::GoThrough(const std::optional<MarkedDoorway>& doorway) {
    if (!doorway) return false;
    Vec3 near = doorway->middle - doorway->across * DoorwaySide, far = doorway->middle + doorway->across * DoorwaySide;
    if (glm::distance(near, _way.Feet()) > glm::distance(far, _way.Feet())) std::swap(near, far);
    return WalkTo(near) && WalkTo(far);
}

bool Walker::EmptyHands() {
    if (!WaitForHands()) return false;
    if (!_way.IsCarrying()) return true;
    _controls.Press(_way.DropButton(), Key::R);
    return WaitForHands() && !_way.IsCarrying();
}

bool Walker::SetWeaponDrawn(bool isDrawn) {
    if (_way.IsWeaponDrawn() == isDrawn) return true;
    if (!WaitForHands()) return false;
    _controls.Press(_way.FightButton(), Key::T);
    return WaitForHands() && _way.IsWeaponDrawn() == isDrawn;
}

Walker::Progress Walker::Advance(const std::vector<Vec3>& places, const std::function<bool()>& isThere) {
    if (places.empty()) return Progress::GaveUp;
    // The way goes by the floor plan, through the doors as he last saw them. The nearest place can be one that
    // nobody gets to, behind a counter for instance, or one behind a door that he saw shut while another is not.
    std::optional<PlannedWay> shut;
    for (const Vec3& place : places) {
        std::optional<PlannedWay> way = _way.WayTo(place);
        if (!way || (_isNewcomer && !KnowsWay(way->corners))) continue;
        if (!way->shutDoor) return Follow(way->corners, isThere);
        if (!shut && way->shutDoor->willOpen) shut = std::move(way);
    }
    if (shut) return SetDoor(shut->shutDoor->door, true) ? Progress::Walking : Progress::GaveUp;
    if (_isNewcomer && !KnowsWay({_way.Feet(), places.front()})) return Explore(places.front(), isThere);
    return Progress::GaveUp;
}

Walker::Progress Walker::Follow(const std::vector<Vec3>& corners, const std::function<bool()>& isThere) {
    NoticePeople();
    const Vec3 start = _way.Feet();
    Vec3 way{0};
    auto corner = corners.begin();
    for (const double end = Time::Real() + ReplanInterval; Time::Real() < end; _controls.Frame()) {
        if (_isInterrupted()) return Progress::GaveUp;
        const float near = std::max(CornerRadius, _way.WalkSpeed() * Time::Delta());
        while (corner != corners.end() && glm::distance(Math::Flat(*corner), _way.Feet()) < near) ++corner;
        if (corner == corners.end() || isThere()) return Progress::Arrived;
        way = Math::Flat(*corner) - _way.Feet();
        _controls.TurnTowards(_game, _way.Eyes() + way);
        _controls.Move(_game, way);
    }
    if (glm::distance(start, _way.Feet()) >= 0.3f) {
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
            if (!_way.KnowsFloorAt(glm::mix(from, to, static_cast<float>(step) / steps))) return false;
        }
    }
    return true;
}

Walker::Progress Walker::Explore(Vec3 place, const std::function<bool()>& isThere) {
    constexpr float TriedDoorRest = 60;
    const auto rest = [this](const Aimable& door) {
        std::erase_if(_doorsTried, [&](const auto& tried) { return !tried.first || tried.first == door; });
        _doorsTried.emplace_back(door, Time::Now() + TriedDoorRest);
    };
    const Vec3 feet = _way.Feet();
    const Vec3 wanted = Math::Flat(place) - feet;
    struct Exit {
        ExitSeen seen;
        float distance;
        float degrees;
    };
    std::vector<Exit> exits;
    for (const ExitSeen& exit : _way.ExitsToUnseenRooms()) {
        const auto isResting = [&](const auto& tried) {
            return tried.first == exit.door && Time::Now() < tried.second;
        };
        if (std::ranges::any_of(_doorsTried, isResting)) continue;
        // Which way a door leads is where it leads to: its middle, seen from beside it in the doorway, can lie
        // behind him while the room beyond lies ahead.
        const Vec3 toRoom = exit.beyond - feet;
        const float degrees = glm::length(toRoom) < 0.01f || glm::length(wanted) < 0.01f
                                  ? 0
                                  : glm::degrees(std::acos(std::clamp(
                                        glm::dot(Math::Normalized(toRoom), Math::Normalized(wanted)), -1.0f, 1.0f)));
        exits.push_back({exit, glm::length(exit.middle - feet), degrees});
    }
    if (exits.empty()) {
        // He knows no door that leads on: he walks through what he knows to where it comes nearest, and looks round.
        std::optional<Vec3> nearer;
        for (const Vec3& point : _way.KnownFloor()) {
            if (glm::distance(point, Math::Flat(place)) + 1 > glm::distance(feet, Math::Flat(place))) continue;
            if (!nearer || glm::distance(point, Math::Flat(place)) < glm::distance(*nearer, Math::Flat(place)))
                nearer = point;
        }
        const std::optional<PlannedWay> way = nearer ? _way.WayTo(*nearer) : std::nullopt;
        if (way && way->shutDoor && KnowsWay(way->corners))
            return SetDoor(way->shutDoor->door, true) ? Progress::Walking : Progress::GaveUp;
        if (way && KnowsWay(way->corners)) {
            const Progress progress = Follow(way->corners, isThere);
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
    const Aimable door = best->seen.door;
    const std::optional<PlannedWay> way = _way.WayTo(best->seen.beyond);
    if (way && !way->shutDoor) {
        const Progress progress = Follow(way->corners, isThere);
        // Through it, he takes in the room before he judges it.
        if (progress == Progress::Arrived) _controls.WaitUntil(isThere, LookingInSeconds);
        // Nothing new in view: that door is no way on for now.
        if (progress == Progress::Arrived && !isThere()) rest(door);
        return progress == Progress::Arrived && !isThere() ? Progress::Walking : progress;
    }
    if (way && SetDoor(way->shutDoor->door, true)) return Progress::Walking;
    rest(door);
    return Progress::Walking;
}

void Walker::NoticePeople() {
    const double now = Time::Now();
    std::erase_if(_peopleSeen, [&](const auto& seen) { return now - seen.second.time > PeopleRemembered; });
    for (const auto& [id, place] : _way.PeopleInView()) _peopleSeen[id] = {place, now};
}

// The way on the mesh knows nothing of people, so it can lead him again and again into the gap between somebody who
// stands still and a wall. He goes round the one whom he saw there instead, by whichever side is open.
bool Walker::GoRound(std::vector<Vec3>::const_iterator corner, std::vector<Vec3>::const_iterator end,
                     const std::function<bool()>& isThere) {
    NoticePeople();
    const Vec3 feet = _way.Feet();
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
        const NavPath path = NavMesh::CalculatePathThroughDoorways(places[from], places[to]);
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
        const float seconds = glm::distance(place, _way.Feet()) / _way.WalkSpeed() * 2 + 0.5f;
        for (const double until = Time::Real() + seconds; Time::Real() < until; _controls.Frame()) {
            if (_isInterrupted() || isThere()) return true;
            const Vec3 way = Math::Flat(place) - _way.Feet();
            if (glm::length(way) < CornerRadius) break;
            _controls.TurnTowards(_game, _way.Eyes() + way);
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

bool Walker::Aim(const Aimable& thing) {
    for (const double end = Time::Real() + 1.5f; Time::Real() < end && thing && !_isInterrupted(); _controls.Frame()) {
        const std::optional<Vec3> point = _way.AimPoint(thing, _way.Eyes(), 2.95f);
        if (!point) return false;
        const float degreesLeft = _controls.TurnTowards(_game, *point);
        if (degreesLeft < 6 && _way.IsAimedAt(thing)) return true;
    }
    return false;
}

bool Walker::WaitForHands() {
    _controls.WaitUntil([this] { return _way.CanUseHands() || !_way.IsFree(); }, 4);
    return _way.CanUseHands();
}

bool Walker::GiveUp(const char* what, const Aimable& thing) {
    constexpr int LinesKept = 4;
    if (thing && !_isInterrupted()) {
        ++_timesGivenUp;
        if (std::ranges::count(_lastTroubles, '\n') == LinesKept) _lastTroubles.erase(0, _lastTroubles.find('\n') + 1);
        _lastTroubles += fmt::format("At {:.0f} s he could not {} {}\n", Time::Now(), what, _way.Name(thing));
    }
    return Stop(false);
}

bool Walker::Stop(bool result) {
    _controls.Move(_game, Vec3(0));
    return result;
}

} // namespace Playtest
