/// The engine's navigation mesh with its doorways, and everybody who walks on it.
#pragma once

#include "platform/navigation/NavBake.h"

class dtNavMeshQuery;
class dtQueryFilter;
class NavBystander;
class NavObstacle;
class NavWalker;

/// Detour's reference to a polygon; 0 is none.
using NavPolygon = unsigned int;

/// A point of the mesh.
struct NavPlace {
    NavPolygon polygon = 0;
    Vec3 position;
};

class NavWorld final : public Object {
public:
    static constexpr int MaxPathPolygons = 512;
    static constexpr int MaxCorners = 64;

    static NavWorld& Get();

    NavWorld();
    ~NavWorld() override;

    void Bake(const NavBakeSettings& settings);
    bool IsBaked() const { return _mesh != nullptr; }
    void SetClosed(const NavObstacle& obstacle, bool isClosed);
    /// Changes with every bake, and with every door.
    int Version() const { return _version; }
    int BakeCount() const { return _bakeCount; }

    /// Of the places in reach, one that can be walked to from `from` is preferred; with none given, one on the
    /// largest stretch of the mesh. `throughDoorways` takes every doorway as open: the floor plan.
    std::optional<NavPlace> Snap(Vec3 point, float maxDistance, NavPolygon from = 0,
                                 bool throughDoorways = false) const;
    NavPath FindPath(const NavPlace& from, Vec3 target, bool throughDoorways = false) const;
    /// Those whose floor the polygons cross, in their order.
    std::vector<const NavObstacle*> DoorwaysOn(const std::vector<NavPolygon>& polygons) const;

    dtNavMeshQuery* Query() { return _query.get(); }
    const dtQueryFilter* Filter() const { return _filter.get(); }

    /// In the order in which they were switched on.
    std::vector<NavWalker*> walkers;
    std::vector<Ref<NavBystander>> bystanders;

private:
    struct Doorway {
        Ref<NavObstacle> obstacle;
        Volume box;
        std::vector<NavPolygon> polygons;
        bool isClosed = false;
    };

    void Clear();
    void Step(float deltaTime);
    NavLevel GatherLevel(const NavBakeSettings& settings);
    void FindDoorwayPolygons(float agentRadius);
    void FindIslands();
    int IslandOf(NavPolygon polygon) const;
    bool IsWallBetween(Vec3 from, Vec3 to, bool throughDoorways) const;

    std::shared_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
    std::unique_ptr<dtQueryFilter> _filter;
    /// The floor plan: shut doorways too.
    std::unique_ptr<dtQueryFilter> _planFilter;
    std::vector<Doorway> _doorways;
    std::vector<std::pair<Bounds, Volume>> _walls;
    /// For each polygon, the number of the stretch that it is joined to while every door is open.
    std::vector<int> _islands;
    int _largestIsland = 0;
    int _version = 0;
    int _bakeCount = 0;
};
