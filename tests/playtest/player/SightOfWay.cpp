/*
 * Turns what the game and the player's sight hold into plain answers for the walker: where he
 * stands, what he can see or aim at, which way leads to a place and which remembered door shuts
 * it. Things come in as Aimable and are looked up afresh on each call, so one that has gone yields
 * none, false or zero instead of a stale pointer. Nothing is cached between calls; the object
 * holds just two references, which must outlive it. Doors are judged as last seen, not as they
 * stand, so a planned way can prove wrong once he gets there.
 */
#include "tests/playtest/player/SightOfWay.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "foundation/GameLayers.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/math/Shapes.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "player/combat/PlayerCombatController.h"
#include "player/interaction/IInteractableObject.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/PickableObject.h"
#include "ui/hud/GUIActionButton.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/doors/Door.h"
#include "world/doors/Locker.h"
#include "world/rooms/PrisonRoom.h"

namespace Playtest {

namespace {

/// Metres. What lies this near with nothing before it he finds by looking round.
constexpr float ArmsReach = 3;
/// A corner nearer than this to a door's plane is on neither side of it.
constexpr float DoorSideTolerance = 0.05f;
/// How far beside the doorway's edge a way that crosses the door's plane still goes through it.
constexpr float DoorwaySlack = 0.25f;

/// Whether the way along `corners` crosses the door's plane inside its doorway, wherever its ends lie.
bool IsThroughTheDoorway(const Door& door, const std::vector<Vec3>& corners) {
    // With a 1 m wide obstacle this gives 0.75 m to either side of the door's middle; a door
    // without an obstacle still gets the slack of 0.25 m.
    const float halfWidth = (door.navigationObstacle ? door.navigationObstacle->size.x : 0) / 2 + DoorwaySlack;
    // The last corner that lay clearly on one side, in the door's own space. Corners in the plane
    // are skipped without resetting it, so a way with a corner right in the doorway still counts
    // as crossing.
    std::optional<Vec3> sided;
    for (const Vec3& corner : corners) {
        const Vec3 local = door.Node().InverseTransformPoint(corner);
        if (std::abs(local.z) < DoorSideTolerance) continue;
        if (sided && (sided->z < 0) != (local.z < 0)) {
            // Where the stretch meets the plane z = 0, by linear interpolation. From (x 0.2, z -1)
            // to (x 0.6, z 1) the share is -1 / -2 = 0.5, so it crosses at x = 0.4. The signs
            // differ here, so the divisor cannot be zero.
            const float along = sided->x + (local.x - sided->x) * (sided->z / (sided->z - local.z));
            if (std::abs(along) < halfWidth) return true;
        }
        sided = local;
    }
    return false;
}

/// The colliders by which the crosshair finds it.
std::vector<Collider*> AimTargets(const SceneObject& object) {
    std::vector<Collider*> colliders = object.FindAllInChildren<Collider>();
    // A collider under another interactable nested in this one is dropped: the crosshair would
    // pick up that other one instead.
    std::erase_if(colliders, [&](const Collider* collider) {
        return !collider->IsActiveAndEnabled() || !GameLayers::Aimable.Contains(collider->Node().Layer()) ||
               collider->Node().FindInParents<IInteractableObject>() != object.Find<IInteractableObject>();
    });
    return colliders;
}

// Tries the middle of the bounding box, then five points 60% of the way out to its faces, so a
// thing half hidden can still be aimed at. With a half-size of 0.5 m these lie 0.3 m from the
// middle. The ray must strike this very collider first, since a point of the box may lie outside
// the collider's real shape. The reach limits the distance to the surface struck.
std::optional<Vec3> AimPointOf(const Collider& collider, Vec3 eyes, float reach) {
    const Bounds bounds = collider.WorldBounds();
    const Vec3 extents = (bounds.max - bounds.min) / 2.0f;
    for (const Vec3& offset :
         {Vec3(0), Vec3(0, 0.6f, 0), Vec3(0.6f, 0, 0), Vec3(-0.6f, 0, 0), Vec3(0, 0, 0.6f), Vec3(0, 0, -0.6f)}) {
        const Vec3 point = bounds.min + extents + extents * offset;
        const auto hit = Physics::Raycast({eyes, Math::Normalized(point - eyes)}, reach, ~GameLayers::IgnoredByAim);
        if (hit && hit->collider == &collider) return point;
    }
    return std::nullopt;
}

} // namespace

Aimable::Aimable(const Component& thing) : _thing(&thing) {}

Aimable::Aimable(const Component* thing) : _thing(thing) {}

// A thing that exists but is switched off also reads as gone.
Aimable::operator bool() const {
    return _thing.Get() && _thing.Get()->Node().IsActive();
}

// Two that hold nothing compare equal, so test for gone things before relying on a match.
bool Aimable::operator==(const Aimable& other) const {
    return _thing.Get() == other._thing.Get();
}

SightOfWay::SightOfWay(const PlayedGame& game, const Sight& sight) : _game(game), _sight(sight) {}

Vec3 SightOfWay::Feet() const {
    return _game.Feet();
}

Vec3 SightOfWay::Eyes() const {
    return _game.Eyes();
}

Vec3 SightOfWay::Facing() const {
    return _game.body.Node().Forward();
}

float SightOfWay::WalkSpeed() const {
    return _game.body.walkSpeed;
}

bool SightOfWay::IsFree() const {
    return _game.IsPlayerFree();
}

bool SightOfWay::CanUseHands() const {
    return _game.hands.CanUseHands();
}

bool SightOfWay::IsCarrying() const {
    return _game.hands.PickedObject() != nullptr;
}

bool SightOfWay::IsWeaponDrawn() const {
    return _game.combat.IsCombatActive();
}

const Component& SightOfWay::DropButton() const {
    return _game.hud.DropButton();
}

const Component& SightOfWay::FightButton() const {
    return _game.hud.FightButton();
}

// A part of a prisoner counts as seen when the prisoner himself is. The ray tests come last, after
// the answers that the sight already has.
bool SightOfWay::Sees(const Aimable& thing) const {
    if (!thing) return false;
    const SceneObject& node = thing._thing->Node();
    const auto* prisoner = node.FindInParents<Prisoner>();
    return _sight.Sees(node) || (prisoner && _sight.Sees(*prisoner)) || _sight.IsMarked(node) ||
           AimPoint(thing, Eyes(), ArmsReach).has_value();
}

// What he remembers goes before the true position, even for a fixed thing. Something movable that
// he has neither in view nor in memory gives none, and the walker then looks round for it.
std::optional<Vec3> SightOfWay::KnownPlace(const Aimable& thing) const {
    if (!thing) return std::nullopt;
    const SceneObject& node = thing._thing->Node();
    if (Sees(thing)) return node.Position();
    if (const std::optional<Vec3> remembered = _sight.KnownPlace(node)) return remembered;
    return IsFixed(thing) ? std::optional(node.Position()) : std::nullopt;
}

// The parents are searched too, so a part of something carried or walking is not fixed either.
bool SightOfWay::IsFixed(const Aimable& thing) const {
    if (!thing) return false;
    const SceneObject& node = thing._thing->Node();
    return !node.FindInParents<PickableObject>() && !node.FindInParents<Prisoner>() &&
           !node.FindInParents<NavAgent>() && !node.FindInParents<CharacterController>();
}

bool SightOfWay::IsAimedAt(const Aimable& thing) const {
    return thing && _game.hands.CurrentObject() == thing._thing->Node().Find<IInteractableObject>();
}

// The first collider with a reachable point decides; it need not be the nearest.
std::optional<Vec3> SightOfWay::AimPoint(const Aimable& thing, Vec3 eyes, float reach) const {
    if (!thing) return std::nullopt;
    for (const Collider* collider : AimTargets(thing._thing->Node())) {
        if (const auto point = AimPointOf(*collider, eyes, reach)) return point;
    }
    return std::nullopt;
}

// No ray is cast, so unlike AimPoint this may give a point that is hidden from him.
std::optional<Vec3> SightOfWay::AimMiddle(const Aimable& thing) const {
    if (!thing) return std::nullopt;
    const std::vector<Collider*> targets = AimTargets(thing._thing->Node());
    return targets.empty() ? std::nullopt : std::optional(targets.front()->WorldCenter());
}

bool SightOfWay::IsPartOf(const Aimable& part, const Aimable& whole) const {
    if (!part || !whole) return false;
    for (const SceneObject* node = &part._thing->Node(); node; node = node->Parent()) {
        if (node == &whole._thing->Node()) return true;
    }
    return false;
}

// This asks whether the reference still holds something, not whether the thing is active, so one
// that is switched off keeps its path in the report.
std::string SightOfWay::Name(const Aimable& thing) const {
    return thing._thing ? thing._thing->Node().Path() : "something gone";
}

// The cast gives null both for a thing that is gone and for one that is not a door, so either
// gives none.
std::optional<DoorSeen> SightOfWay::AsSeen(const Aimable& door) const {
    const auto* seen = dynamic_cast<const Door*>(door._thing.Get());
    return seen ? _sight.DoorAsSeen(*seen) : std::nullopt;
}

Aimable SightOfWay::LockOf(const Aimable& door) const {
    const auto* seen = dynamic_cast<const Door*>(door._thing.Get());
    return seen ? Aimable(seen->Locker()) : Aimable();
}

float SightOfWay::MovingSeconds(const Aimable& door) const {
    const auto* seen = dynamic_cast<const Door*>(door._thing.Get());
    return seen ? seen->movingDelay : 0;
}

std::optional<PlannedWay> SightOfWay::WayTo(Vec3 place) const {
    const NavPath path = NavMesh::CalculatePathThroughDoorways(Feet(), place);
    if (!path.IsComplete()) return std::nullopt;
    PlannedWay way{path.corners};
    // The floor of a doorway reaches a little into the rooms on either side, so a way may pass over it without going
    // through the door: only one that crosses the doorway itself, from one side of the door to the other, does.
    std::vector<Vec3> walked{Feet()};
    // His feet go first, so that a door crossed on the very first stretch is noticed.
    walked.insert(walked.end(), path.corners.begin(), path.corners.end());
    for (const NavObstacle* doorway : NavMesh::DoorwaysAlong(path)) {
        // The mesh knows doorways by their obstacles; this finds the door that owns one.
        const auto door = std::ranges::find_if(
            _game.doors, [&](const Door* each) { return each->navigationObstacle.Get() == doorway; });
        if (door == _game.doors.end()) continue;
        const std::optional<DoorSeen> seen = _sight.DoorAsSeen(**door);
        // A door that he has not seen has no record and is passed as open; he learns otherwise on
        // the way, and the next plan takes it into account.
        if (seen && !seen->isOpen && IsThroughTheDoorway(**door, walked)) {
            way.shutDoor = DoorOnWay{*door, true, seen->willOpen};
            break;
        }
    }
    return way;
}

std::optional<MarkedDoorway> SightOfWay::DoorwayMarkedBy(const OffScreenTarget& marker) const {
    return DoorwayMarkedBy(static_cast<const Component*>(&marker));
}

std::optional<MarkedDoorway> SightOfWay::DoorwayMarkedBy(const Component* marker) const {
    for (const Door* door : _game.doors) {
        // The null test matters: a door without a marker would otherwise match a null marker.
        if (!marker || static_cast<const Component*>(door->wayOffScreenTarget.Get()) != marker) continue;
        // Both are flattened, and the direction is normalized after that, so the walker can step a
        // set distance to either side of the middle.
        return MarkedDoorway{Math::Flat(door->Node().Position()), Math::Normalized(Math::Flat(door->Node().Forward()))};
    }
    return std::nullopt;
}

std::vector<std::pair<int, Vec3>> SightOfWay::PeopleInView() const {
    std::vector<std::pair<int, Vec3>> people;
    for (const Prisoner* prisoner : _sight.PrisonersInView())
        people.emplace_back(prisoner->ID(), Math::Flat(prisoner->Node().Position()));
    // Places are flattened to match Feet, against which the walker measures how near people are.
    return people;
}

bool SightOfWay::KnowsFloorAt(Vec3 point) const {
    return _sight.HasSeenRoom(_sight.RoomAt(point));
}

std::vector<Vec3> SightOfWay::KnownFloor() const {
    return _sight.KnownFloor();
}

std::vector<ExitSeen> SightOfWay::ExitsToUnseenRooms() const {
    constexpr float DoorSide = 1.2f;
    const Vec3 feet = Feet();
    std::vector<ExitSeen> exits;
    for (const Door* door : _sight.DoorsSeen()) {
        const PrisonRoom* room = _sight.RoomBehind(*door);
        if (!room || _sight.HasSeenRoom(room)) continue;
        // Inside: the side of it in that room, or else the side away from him.
        const Vec3 middle = Math::Flat(door->Node().Position());
        std::optional<Vec3> beyond;
        float farthest = 0;
        // The four sides are the world's axes, not the door's, so it does not matter which way the
        // door faces. A side with no floor within 0.6 m of the probe is passed over.
        for (const Vec3& side : {Math::Right, -Math::Right, Math::Forward, -Math::Forward}) {
            const std::optional<Vec3> point = NavMesh::SamplePosition(middle + side * DoorSide, 0.6f);
            if (!point) continue;
            if (_sight.RoomAt(*point) == room) {
                beyond = point;
                break;
            }
            // Used when no probe lies in the wanted room. If he stands 2 m straight in front of
            // the door, the probes are about 0.8, 2.3, 2.3 and 3.2 m away, and the last, across
            // the doorway, wins.
            if (glm::distance(*point, feet) > farthest) beyond = point, farthest = glm::distance(*point, feet);
        }
        // A door with no floor found on any side is left out, since there would be nowhere to walk
        // to.
        if (beyond) exits.push_back({*door, middle, *beyond});
    }
    return exits;
}

} // namespace Playtest
