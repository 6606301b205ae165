#include "world/doors/DoorInTheWay.h"

#include <deque>
#include <vector>

#include "foundation/components/DoorContainer.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "world/doors/Door.h"
#include "world/doors/Locker.h"

namespace {

/// How far in front of and behind a door its two sides are, in metres.
constexpr float DoorSideDistance = 0.9f;

bool IsReachable(Vec3 from, Vec3 to) {
    return NavMesh::CalculatePath(from, to).IsComplete();
}

} // namespace

namespace DoorInTheWay {

Door* Find(Vec3 from, Vec3 to) {
    const DoorContainer* container = Scene::Find<DoorContainer>();
    if (!container || IsReachable(from, to)) return nullptr;
    std::vector<Door*> closed = container->doors;
    std::erase_if(closed, [](const Door* door) {
        return door->IsOpen() || !door->Node().IsActive() || !door->IsUnlocked() || !door->Locker().CanOpen();
    });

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

} // namespace DoorInTheWay
