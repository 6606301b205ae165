/// The engine's navigation mesh with its doorways, and everybody who walks on it.
#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include "platform/navigation/NavBake.h"

class NavBystander;
class NavObstacle;
class NavWalker;

/// A point of the mesh.
struct NavPlace {
    dtPolyRef polygon = 0;
    Vec3 position;
};

class NavWorld final : public Object {
public:
    static constexpr int MaxPathPolygons = 512;
    static constexpr int MaxCorners = 64;

    static NavWorld& Get();

    NavWorld();

    void Bake(const NavBakeSettings& settings);
    bool IsBaked() const { return _mesh != nullptr; }
    void SetClosed(const NavObstacle& obstacle, bool isClosed);
    /// Changes with every bake, and with every door.
    int Version() const { return _version; }
    int BakeCount() const { return _bakeCount; }

    /// Of the places in reach, one that can be walked to from `from` is preferred; with none given, one on the
    /// largest stretch of the mesh.
    std::optional<NavPlace> Snap(Vec3 point, float maxDistance, dtPolyRef from = 0) const;
    NavPath FindPath(const NavPlace& from, Vec3 target) const;

    dtNavMeshQuery* Query() { return &_query; }
    const dtQueryFilter* Filter() const { return &_filter; }

    /// In the order in which they were switched on.
    std::vector<NavWalker*> walkers;
    std::vector<Ref<NavBystander>> bystanders;

private:
    struct Doorway {
        Ref<NavObstacle> obstacle;
        Volume box;
        std::vector<dtPolyRef> polygons;
        bool isClosed = false;
    };

    void Clear();
    void Step(float deltaTime);
    NavLevel GatherLevel(const NavBakeSettings& settings);
    void FindDoorwayPolygons(float agentRadius);
    void FindIslands();
    int IslandOf(dtPolyRef polygon) const { return _islands[_mesh->decodePolyIdPoly(polygon)]; }
    bool IsWallBetween(Vec3 from, Vec3 to) const;

    std::shared_ptr<dtNavMesh> _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    std::vector<Doorway> _doorways;
    std::vector<std::pair<Bounds, Volume>> _walls;
    /// For each polygon, the number of the stretch that it is joined to while every door is open.
    std::vector<int> _islands;
    int _largestIsland = 0;
    int _version = 0;
    int _bakeCount = 0;
};
