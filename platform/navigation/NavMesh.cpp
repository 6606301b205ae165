/*
 * A stateless front for the one `NavWorld`. Path searches first snap the start to the mesh, and if
 * that fails they return a path that carries only the target.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavWorld.h"

float NavPath::Length() const {
    float length = 0;
    // From 1, so no corners or a single one give 0; three corners set 3 and then 4 apart give 7.
    for (std::size_t index = 1; index < corners.size(); ++index) {
        length += glm::distance(corners[index - 1], corners[index]);
    }
    return length;
}

void NavMesh::Bake(const NavBakeSettings& settings) {
    NavWorld::Get().Bake(settings);
}

bool NavMesh::IsBaked() {
    return NavWorld::Get().IsBaked();
}

NavPath NavMesh::CalculatePath(Vec3 from, Vec3 to) {
    const std::optional<NavPlace> start = NavWorld::Get().Snap(from, SnapDistance);
    return start ? NavWorld::Get().FindPath(*start, to) : NavPath{.target = to};
}

NavPath NavMesh::CalculatePathThroughDoorways(Vec3 from, Vec3 to) {
    // The last argument matches the one to `FindPath`, so start and search follow the same rule.
    const std::optional<NavPlace> start = NavWorld::Get().Snap(from, SnapDistance, 0, true);
    return start ? NavWorld::Get().FindPath(*start, to, true) : NavPath{.target = to};
}

std::vector<const NavObstacle*> NavMesh::DoorwaysAlong(const NavPath& path) {
    return NavWorld::Get().DoorwaysOn(path.polygons);
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) {
    const std::optional<NavPlace> place = NavWorld::Get().Snap(point, maxDistance);
    return place ? std::optional(place->position) : std::nullopt;
}
