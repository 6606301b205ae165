/*
 * Holds the baked mesh, answers questions about places and paths on it, and moves the crowd once a
 * frame. Bake gathers the level, builds the mesh, then marks islands and doorways by polygon
 * flags, which the two query filters read. Snap turns a free point into a place on the mesh, and
 * FindPath builds on it. Doors only switch flags and raise the version, by which walkers learn
 * that their paths may no longer hold.
 */
#include "platform/navigation/NavWorld.h"

#include <tuple>

#include <recastnavigation/DetourNavMeshQuery.h>

#include "platform/core/Engine.h"
#include "platform/core/Lists.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavWalker.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"

namespace {

constexpr int MaxSearchNodes = 4096;
/// A pocket between furniture of fewer square metres is no place to snap to: nobody could leave it.
constexpr float SmallestIsland = 3;
constexpr float OnMeshDistance = 0.01f;
constexpr float SnapHeight = 3;

Vec3 Vertex(const dtMeshTile& tile, const dtPoly& polygon, int corner) {
    const float* vertex = &tile.verts[3 * polygon.verts[corner]];
    return {vertex[0], vertex[1], vertex[2]};
}

// Splits the polygon into a fan of triangles round its first corner. Each cross product is twice a
// triangle's area, hence the final halving. A polygon of two corners has no area.
float AreaOf(const dtMeshTile& tile, const dtPoly& polygon) {
    float area = 0;
    const Vec3 first = Vertex(tile, polygon, 0);
    for (int corner = 2; corner < polygon.vertCount; ++corner) {
        area +=
            glm::length(glm::cross(Vertex(tile, polygon, corner - 1) - first, Vertex(tile, polygon, corner) - first));
    }
    return area / 2;
}

Vec3 CenterOf(const dtMeshTile& tile, const dtPoly& polygon) {
    Vec3 sum{0};
    for (int corner = 0; corner < polygon.vertCount; ++corner) sum += Vertex(tile, polygon, corner);
    return sum / static_cast<float>(polygon.vertCount);
}

/// Whatever its own height, a doorway reaches from the floor to above the walls' test line.
Volume BoxOf(const NavObstacle& obstacle) {
    const SceneObject& node = obstacle.Node();
    Vec3 half = glm::abs(obstacle.size * node.WorldScale()) / 2.0f;
    half.y = 2 * NavMesh::WallHeight;
    return {{ColliderShape::Kind::Box, half}, Math::Flat(node.TransformPoint(obstacle.center)), node.Rotation()};
}

} // namespace

NavWorld& NavWorld::Get() {
    return Engine::Get<NavWorld>();
}

NavWorld::~NavWorld() = default;

NavWorld::NavWorld()
    : _query(std::make_unique<dtNavMeshQuery>()),
      _filter(std::make_unique<dtQueryFilter>()),
      _planFilter(std::make_unique<dtQueryFilter>()) {
    _filter->setIncludeFlags(WalkableFlag);
    _planFilter->setIncludeFlags(WalkableFlag | ClosedDoorwayFlag);
    Engine::On(FramePhase::Navigation) += {this, &NavWorld::Step};
    Scene::OnUnloaded() += {this, &NavWorld::Clear};
}

// Raising both counts makes the walkers drop their polygon references, which belong to the mesh
// that goes away here.
void NavWorld::Clear() {
    _mesh.reset();
    _doorways.clear();
    _walls.clear();
    ++_version;
    ++_bakeCount;
}

// Besides the input for the bake this fills _doorways and _walls, so Clear must have run before.
// Doorways are added to both lists in one order, because FindDoorwayPolygons finds their polygons
// by index.
NavLevel NavWorld::GatherLevel(const NavBakeSettings& settings) {
    NavLevel level;
    for (const Collider* collider : Scene::FindAll<Collider>(Search::IncludeInactive)) {
        const SceneObject& node = collider->Node();
        if (collider->IsTrigger() || !settings.layers.Contains(node.Layer())) continue;
        // Bodies that can move are no part of the fixed level, so they leave no holes in the mesh.
        if (node.FindInParents<Rigidbody>() || node.FindInParents<CharacterController>()) continue;
        const Volume& solid = level.solids.emplace_back(Volume::Of(*collider));
        const Bounds bounds = solid.WorldBounds();
        if (bounds.min.y < NavMesh::WallHeight && bounds.max.y > NavMesh::WallHeight)
            _walls.emplace_back(bounds, solid);
    }
    for (NavObstacle* obstacle : Scene::FindAll<NavObstacle>(Search::IncludeInactive)) {
        _doorways.push_back({obstacle, level.doorways.emplace_back(BoxOf(*obstacle))});
    }
    for (const NavLink* link : Scene::FindAll<NavLink>()) {
        level.links.emplace_back(link->Node().TransformPoint(link->start), link->Node().TransformPoint(link->end));
    }
    return level;
}

// The order matters. FindIslands clears the flags of small pockets, so that FindDoorwayPolygons
// passes them over and no opening door makes them walkable. Doors are shut last, when their
// polygons are known. If the bake fails the world stays empty and Snap finds nothing.
void NavWorld::Bake(const NavBakeSettings& settings) {
    Clear();
    _mesh = BakeNavMesh(GatherLevel(settings), settings);
    if (!_mesh) return;
    _query->init(_mesh.get(), MaxSearchNodes);
    FindIslands();
    FindDoorwayPolygons(settings.agentRadius);
    for (const Doorway& doorway : _doorways) SetClosed(*doorway.obstacle, doorway.obstacle->IsActiveAndEnabled());
}

// Floods outwards from each polygon not yet reached, with the growing member list as its queue,
// and labels the stretch with its first polygon's index. It follows links and ignores flags, so
// shut doors do not divide a stretch.
void NavWorld::FindIslands() {
    const dtMeshTile& tile = *std::as_const(*_mesh).getTile(0);
    _islands.assign(tile.header->polyCount, -1);
    float largestArea = 0;
    for (int seed = 0; seed < tile.header->polyCount; ++seed) {
        if (_islands[seed] >= 0) continue;
        _islands[seed] = seed;
        std::vector<int> members{seed};
        float area = 0;
        for (std::size_t next = 0; next < members.size(); ++next) {
            const dtPoly& polygon = tile.polys[members[next]];
            area += AreaOf(tile, polygon);
            for (unsigned link = polygon.firstLink; link != DT_NULL_LINK; link = tile.links[link].next) {
                const int neighbour = static_cast<int>(_mesh->decodePolyIdPoly(tile.links[link].ref));
                if (_islands[neighbour] >= 0) continue;
                _islands[neighbour] = seed;
                members.push_back(neighbour);
            }
        }
        if (area > largestArea) std::tie(largestArea, _largestIsland) = std::pair(area, seed);
        if (area >= SmallestIsland) continue;
        // With no flags left a polygon passes neither filter, so it is found by no search here.
        for (int member : members) _mesh->setPolyFlags(_mesh->getPolyRefBase(&tile) | member, 0);
    }
}

void NavWorld::FindDoorwayPolygons(float agentRadius) {
    const dtMeshTile& tile = *std::as_const(*_mesh).getTile(0);
    for (std::size_t door = 0; door < _doorways.size(); ++door) {
        for (int index = 0; index < tile.header->polyCount; ++index) {
            const dtPoly& polygon = tile.polys[index];
            if (polygon.flags != WalkableFlag || polygon.getArea() != DoorwayArea(door)) continue;
            if (!_doorways[door].box.Overlaps(Volume::Sphere(CenterOf(tile, polygon), 2 * agentRadius))) continue;
            _doorways[door].polygons.push_back(_mesh->getPolyRefBase(&tile) | index);
        }
    }
}

// A repeated call changes nothing and leaves the version alone, which spares the walkers a
// needless check of their paths.
void NavWorld::SetClosed(const NavObstacle& obstacle, bool isClosed) {
    for (Doorway& doorway : _doorways) {
        if (doorway.obstacle != &obstacle || doorway.isClosed == isClosed) continue;
        doorway.isClosed = isClosed;
        for (dtPolyRef polygon : doorway.polygons)
            _mesh->setPolyFlags(polygon, isClosed ? ClosedDoorwayFlag : WalkableFlag);
        ++_version;
    }
}

int NavWorld::IslandOf(NavPolygon polygon) const {
    return _islands[_mesh->decodePolyIdPoly(polygon)];
}

// Tests a level line at wall height, whatever the heights of the two points. The bounds rule out
// distant walls before the exact test.
bool NavWorld::IsWallBetween(Vec3 from, Vec3 to, bool throughDoorways) const {
    from.y = to.y = NavMesh::WallHeight;
    const Ray ray{from, Math::Normalized(to - from)};
    const float distance = glm::distance(from, to);
    const Bounds along{glm::min(from, to), glm::max(from, to)};
    for (const auto& [bounds, wall] : _walls) {
        if (bounds.Intersects(along) && wall.Intersect(ray, distance)) return true;
    }
    return !throughDoorways && std::ranges::any_of(_doorways, [&](const Doorway& doorway) {
        return doorway.isClosed && doorway.box.Intersect(ray, distance);
    });
}

std::optional<NavPlace> NavWorld::Snap(Vec3 point, float maxDistance, dtPolyRef from, bool throughDoorways) const {
    if (!_mesh) return std::nullopt;
    const Vec3 reach{maxDistance + OnMeshDistance, SnapHeight, maxDistance + OnMeshDistance};
    std::array<dtPolyRef, 256> polygons;
    int count = 0;
    const dtQueryFilter* filter = throughDoorways ? _planFilter.get() : Filter();
    _query->queryPolygons(&point.x, &reach.x, filter, polygons.data(), &count, Count(polygons));

    struct Candidate {
        bool isElsewhere;
        float distance;
        NavPlace place;
    };
    const int island = from ? IslandOf(from) : _largestIsland;
    std::vector<Candidate> candidates;
    for (dtPolyRef polygon : std::span(polygons).first(count)) {
        NavPlace place{polygon};
        _query->closestPointOnPoly(polygon, &point.x, &place.position.x, nullptr);
        const float distance = glm::length(Math::Flat(place.position - point));
        if (distance < OnMeshDistance) return place;
        if (distance <= maxDistance) candidates.push_back({IslandOf(polygon) != island, distance, place});
    }
    std::ranges::stable_sort(candidates, {}, [](const Candidate& c) { return std::pair(c.isElsewhere, c.distance); });
    for (const Candidate& candidate : candidates) {
        if (!IsWallBetween(point, candidate.place.position, throughDoorways)) return candidate.place;
    }
    return std::nullopt;
}

NavPath NavWorld::FindPath(const NavPlace& from, Vec3 target, bool throughDoorways) const {
    NavPath path{.target = target};
    std::optional<NavPlace> to = Snap(target, NavMesh::SnapDistance, from.polygon, throughDoorways);
    if (!to) return path;

    // One less than the corridor's capacity, because Detour's setCorridor wants fewer polygons
    // than its maximum.
    std::array<dtPolyRef, MaxPathPolygons - 1> polygons;
    int count = 0;
    _query->findPath(from.polygon, to->polygon, &from.position.x, &to->position.x,
                     throughDoorways ? _planFilter.get() : Filter(), polygons.data(), &count, Count(polygons));
    // The path keeps its default status, Invalid, when nothing was found.
    if (count == 0) return path;
    path.polygons.assign(polygons.begin(), polygons.begin() + count);
    path.status = path.polygons.back() == to->polygon ? NavPathStatus::Complete : NavPathStatus::Partial;
    // The search stopped short of the target's polygon, so the end moves to the point of the last
    // polygon nearest to what was asked for.
    if (!path.IsComplete()) _query->closestPointOnPoly(path.polygons.back(), &target.x, &to->position.x, nullptr);

    path.corners.resize(MaxPathPolygons);
    // The count goes in as the number of polygons and comes out as the number of corners, to which
    // the list is then cut.
    _query->findStraightPath(&from.position.x, &to->position.x, polygons.data(), count, &path.corners[0].x, nullptr,
                             nullptr, &count, Count(path.corners));
    path.corners.resize(count);
    return path;
}

// Neighbouring polygons of one doorway count once, but a way that comes back to it after another
// doorway lists it again.
std::vector<const NavObstacle*> NavWorld::DoorwaysOn(const std::vector<NavPolygon>& polygons) const {
    std::vector<const NavObstacle*> crossed;
    for (const NavPolygon polygon : polygons) {
        for (const Doorway& doorway : _doorways) {
            if (!doorway.obstacle || !Contains(doorway.polygons, polygon)) continue;
            if (crossed.empty() || crossed.back() != doorway.obstacle.Get()) crossed.push_back(doorway.obstacle);
        }
    }
    return crossed;
}

// Everybody is synced and recorded before anybody steps, so all steer by the same picture,
// whatever their order. No walker may be made or destroyed during these loops, since that changes
// the list they run over.
void NavWorld::Step(float deltaTime) {
    if (deltaTime <= 0) return;
    std::vector<NavWalker::Neighbour> crowd;
    for (NavWalker* walker : walkers) {
        if (walker->Sync()) crowd.push_back(walker->AsNeighbour());
    }
    RemoveGone(bystanders);
    for (const NavBystander* bystander : bystanders) {
        // The walker stays null, and by that GiveWay knows a bystander from an agent.
        crowd.push_back({.position = bystander->Node().Position(),
                         .radius = bystander->radius,
                         .velocity = bystander->velocity,
                         .bodyRadius = bystander->bodyRadius});
    }
    for (NavWalker* walker : walkers) walker->Step(deltaTime, crowd);
}
