#include "world/doors/DoorInTheWay.h"

#include <cmath>
#include <deque>
#include <optional>
#include <vector>

#include "foundation/components/DoorContainer.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "world/doors/Door.h"
#include "world/doors/Locker.h"

namespace {

/// How far in front of and behind a door its two sides are, in metres.
constexpr float DoorSideDistance = 0.9f;
/// Of a door that has no obstacle to say so.
constexpr float DefaultDoorWidth = 1.6f;
/// Corners of a way lie on a doorway's jambs, in the wall; only a point this far off the doorway's plane is on one
/// side of it.
constexpr float SideTolerance = 0.05f;
/// A way that crosses the plane this far outside the opening goes through the wall beside it, which no way does:
/// the slack is for the way's corners, which cut the jambs by the walker's radius.
constexpr float OpeningSlack = 0.25f;

bool IsReachable(Vec3 from, Vec3 to) {
    return NavMesh::CalculatePath(from, to).IsComplete();
}

std::vector<Door*> ActiveDoors() {
    const std::span<Door* const> all = DoorInTheWay::Doors();
    std::vector<Door*> doors(all.begin(), all.end());
    std::erase_if(doors, [](const Door* door) { return !door->Node().IsActive(); });
    return doors;
}

/// The closed doors that his hands can open.
std::vector<Door*> DoorsToOpen() {
    std::vector<Door*> doors = ActiveDoors();
    std::erase_if(doors,
                  [](const Door* door) { return door->IsOpen() || !door->IsUnlocked() || !door->Locker().CanOpen(); });
    return doors;
}

float HalfWidthOf(const Door& door) {
    const NavObstacle* obstacle = door.navigationObstacle;
    return (obstacle ? obstacle->size.x : DefaultDoorWidth) / 2;
}

/// How far along `corners` the way goes through the door's opening, if it does.
std::optional<float> CrossingOf(const Door& door, const std::vector<Vec3>& corners) {
    const SceneObject& node = door.Node();
    const float halfWidth = HalfWidthOf(door) + OpeningSlack;
    std::optional<Vec3> sided;
    float sidedAt = 0;
    float walked = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (i > 0) walked += glm::distance(corners[i - 1], corners[i]);
        const Vec3 local = node.InverseTransformPoint(corners[i]);
        if (std::abs(local.z) < SideTolerance) continue;
        if (sided && (sided->z < 0) != (local.z < 0)) {
            const float t = sided->z / (sided->z - local.z);
            if (std::abs(sided->x + t * (local.x - sided->x)) < halfWidth) return sidedAt + t * (walked - sidedAt);
        }
        sided = local;
        sidedAt = walked;
    }
    return std::nullopt;
}

/// The door whose opening the way crosses first, other than `except`.
Door* FirstDoorway(const std::vector<Vec3>& corners, const Door* except) {
    Door* first = nullptr;
    float firstAt = 0;
    for (Door* door : ActiveDoors()) {
        if (door == except) continue;
        const std::optional<float> at = CrossingOf(*door, corners);
        if (at && (!first || *at < firstAt)) {
            first = door;
            firstAt = *at;
        }
    }
    return first;
}

/// The same door as `Find`, searched for from the target's side: a failed search goes through all that the walker can
/// reach, which is least in the rooms round the target, and most in the yard where the walker usually is.
Door* FirstShutDoorFrom(Vec3 from, Vec3 to) {
    std::vector<Door*> closed = DoorsToOpen();
    Door* found = nullptr;
    for (std::deque<Vec3> regions{to}; !regions.empty() && !found; regions.pop_front()) {
        const Vec3 region = regions.front();
        std::erase_if(closed, [&](Door* door) {
            if (found) return false;
            for (const float side : {DoorSideDistance, -DoorSideDistance}) {
                const Vec3 offset = door->Node().Forward() * side;
                if (!IsReachable(region, door->Node().Position() + offset)) continue;
                const Vec3 beyond = door->Node().Position() - offset;
                if (IsReachable(beyond, from)) found = door;
                regions.push_back(beyond);
                return true;
            }
            return false;
        });
    }
    return found;
}

} // namespace

namespace DoorInTheWay {

std::span<Door* const> Doors() {
    static Ref<DoorContainer> container;
    // A scene search walks every object: it is done again only for a container that is gone or switched off.
    if (!container || !container->Node().IsActive()) container = Scene::Find<DoorContainer>();
    if (!container) return {};
    return container->doors;
}

Door* Find(Vec3 from, Vec3 to) {
    if (IsReachable(from, to)) return nullptr;
    std::vector<Door*> closed = DoorsToOpen();

    // Rooms are tried outwards from the walker, each reached through the first door that led towards it.
    struct Region {
        Vec3 place;
        Door* firstDoor;
    };
    for (std::deque<Region> regions{{from, nullptr}}; !regions.empty(); regions.pop_front()) {
        const Region region = regions.front();
        if (region.firstDoor && IsReachable(region.place, to)) return region.firstDoor;
        std::erase_if(closed, [&](Door* door) {
            for (const float side : {DoorSideDistance, -DoorSideDistance}) {
                const Vec3 offset = door->Node().Forward() * side;
                if (!IsReachable(region.place, door->Node().Position() + offset)) continue;
                regions.push_back({door->Node().Position() - offset, region.firstDoor ? region.firstDoor : door});
                return true;
            }
            return false;
        });
    }
    return nullptr;
}

Way Towards(Vec3 from, Vec3 to) {
    const NavPath path = NavMesh::CalculatePath(from, to);
    if (path.IsComplete()) return {true, FirstDoorway(path.corners, nullptr), path.Length()};

    Door* shut = FirstShutDoorFrom(from, to);
    if (!shut) return {};
    // He walks up to the closed door on his own side, through whatever open doorways lie before it.
    const auto [front, back] = SidesOf(*shut);
    NavPath toDoor = NavMesh::CalculatePath(from, front);
    if (!toDoor.IsComplete()) toDoor = NavMesh::CalculatePath(from, back);
    if (!toDoor.IsComplete()) return {true, shut, 0};
    Door* before = FirstDoorway(toDoor.corners, shut);
    return {true, before ? before : shut, toDoor.Length()};
}

std::pair<Vec3, Vec3> SidesOf(const Door& door) {
    const Vec3 offset = door.Node().Forward() * DoorSideDistance;
    return {door.Node().Position() + offset, door.Node().Position() - offset};
}

} // namespace DoorInTheWay
