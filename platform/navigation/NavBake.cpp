/*
 * Runs Recast's stages in their fixed order: boxes become a height field, then a compact field of
 * open floor, regions, contours and polygons, which `ToDetour` packs into a Detour mesh with the
 * links. Solids cut floor away before the agent's radius is eroded, and doorways then relabel what
 * is left. A stage that fails throws through `Check`, while a level without floor gives null.
 */
#include "platform/navigation/NavBake.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace {

constexpr float CellHeight = 0.05f;
// A slope of up to about 45 degrees is floor.
constexpr float SteepestFloorCosine = 0.7f;
constexpr float LongestEdge = 6;
/// In cells.
constexpr float ContourError = 1;
// In cells: at a cell size of 0.1 this is 4 square metres. Smaller regions are merged into
// neighbours where possible.
constexpr int MergedRegionArea = 400;

// Ties Recast's allocation to its own free function, so that an early return or a throw from
// `Check` releases it.
template <class T>
auto Owned(T* allocated, void (*free)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(allocated, free);
}

void Check(bool succeeded, const char* stage) {
    if (!succeeded) throw std::runtime_error(fmt::format("The navigation mesh could not be baked: {} failed", stage));
}

Vec3 Corner(const Volume& box, Vec3 signs) {
    return box.center + box.rotation * (box.shape.halfExtents * signs);
}

/// Round shapes count as their boxes.
void Rasterize(rcContext& context, const Volume& box, float highestFloor, rcHeightfield& field) {
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vec3 normal{0}, across{0}, along{0};
            normal[axis] = side;
            // The face's corners are its normal plus or minus the two other axes. For the top,
            // axis 1, `across` is z and `along` is x. Winding differs between opposite faces,
            // which does not matter, as the area is chosen from the normal.
            across[(axis + 1) % 3] = along[(axis + 2) % 3] = 1;
            const Vec3 face[4] = {Corner(box, normal - across - along), Corner(box, normal + across - along),
                                  Corner(box, normal + across + along), Corner(box, normal - across + along)};
            // `Corner(box, normal)` is the middle of the face. Faces that are too steep or too
            // high are still rasterised, as unwalkable, so that they block and take headroom.
            const bool isFloor =
                (box.rotation * normal).y > SteepestFloorCosine && Corner(box, normal).y <= highestFloor;
            // Splits the face into corners 0, 1, 2 and 0, 2, 3.
            for (int half : {1, 2}) {
                rcRasterizeTriangle(&context, &face[0].x, &face[half].x, &face[half + 1].x,
                                    isFloor ? RC_WALKABLE_AREA : RC_NULL_AREA, field);
            }
        }
    }
}

/// Marks the floor under an upright box.
void MarkFootprint(rcContext& context, const Volume& box, float lowest, float highest, unsigned char area,
                   rcCompactHeightfield& field) {
    // Recast uses only x and z of the outline; the heights come from `lowest` and `highest`.
    const Vec3 outline[4] = {Corner(box, {-1, 0, -1}), Corner(box, {1, 0, -1}), Corner(box, {1, 0, 1}),
                             Corner(box, {-1, 0, 1})};
    rcMarkConvexPolyArea(&context, &outline[0].x, 4, lowest, highest, area, field);
}

std::optional<Bounds> FloorBounds(const NavLevel& level, const NavBakeSettings& settings) {
    std::optional<Bounds> all;
    for (const Volume& solid : level.solids) {
        const Bounds bounds = solid.WorldBounds();
        // Walls and tall furniture do not widen the grid; what lies outside it is clipped away.
        if (bounds.max.y > settings.highestFloor) continue;
        if (!all) all = bounds;
        all->Include(bounds.min);
        all->Include(bounds.max);
    }
    if (!all) return std::nullopt;
    // Heights are rounded up to whole cells, so a floor at a round height must lie just under a cell's top.
    all->min.y = std::floor(all->min.y) - 1 + 0.001f;
    // Headroom over the highest floor: 0.3 + 1.7 + 1 = 3 with the default settings.
    all->max.y = settings.highestFloor + settings.agentHeight + 1;
    return all;
}

std::shared_ptr<dtNavMesh> ToDetour(const rcPolyMesh& polygons, const NavLevel& level,
                                    const NavBakeSettings& settings) {
    // Recast leaves the flags to the caller. Doorways start walkable like the rest, told apart by
    // their area alone.
    std::fill_n(polygons.flags, polygons.npolys, WalkableFlag);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.stepHeight;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;

    const std::size_t linkCount = level.links.size();
    std::vector<Vec3> ends;
    // Detour reads six floats a link, start then end, so the order matters here.
    for (const auto& [start, end] : level.links) ends.insert(ends.end(), {start, end});
    // How far from the mesh a link's end may lie and still be joined to it: 0.6 by default.
    const std::vector<float> radii(linkCount, 2 * settings.agentRadius);
    const std::vector<unsigned short> flags(linkCount, WalkableFlag);
    const std::vector<unsigned char> areas(linkCount, RC_WALKABLE_AREA);
    const std::vector<unsigned char> directions(linkCount, DT_OFFMESH_CON_BIDIR);
    params.offMeshConVerts = ends.empty() ? nullptr : &ends[0].x;
    // These arrays are only borrowed, and must live until `dtCreateNavMeshData` has copied them.
    params.offMeshConRad = radii.data();
    params.offMeshConFlags = flags.data();
    params.offMeshConAreas = areas.data();
    params.offMeshConDir = directions.data();
    params.offMeshConCount = static_cast<int>(linkCount);

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size), "packing");
    std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // With this flag the mesh takes over `data` and frees it along with the tile, so it is not
    // freed here.
    Check(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)), "loading");
    return mesh;
}

} // namespace

std::shared_ptr<dtNavMesh> BakeNavMesh(const NavLevel& level, const NavBakeSettings& settings) {
    const std::optional<Bounds> bounds = FloorBounds(level, settings);
    if (!bounds) return nullptr;
    const float cell = settings.cellSize;
    // Recast counts heights in cells: 1.7 / 0.05 is 34, and a step of 0.2 is 4.
    const int height = Math::RoundToInt(settings.agentHeight / CellHeight);
    const int climb = Math::RoundToInt(settings.stepHeight / CellHeight);
    rcContext context(false);

    int width = 0, depth = 0;
    rcCalcGridSize(&bounds->min.x, &bounds->max.x, cell, &width, &depth);
    const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *field, width, depth, &bounds->min.x, &bounds->max.x, cell, CellHeight),
          "the height field");
    // Solids above the highest floor are included, as walls must block.
    for (const Volume& solid : level.solids) Rasterize(context, solid, settings.highestFloor, *field);
    // Takes away floor with too little room above it, as under a table.
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    const auto floor = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, height, climb, *field, *floor), "compacting");
    for (const Volume& solid : level.solids) {
        // Only a box's faces are rasterised, which leaves the floor inside a tall one.
        const Bounds extent = solid.WorldBounds();
        // Upright means within about 8 degrees, either way up. On a floor at height 0, a lower box
        // leaves less headroom inside than an agent needs, so the filter above has dealt with it.
        if (extent.max.y > settings.agentHeight && std::abs((solid.rotation * Math::Up).y) > 0.99f) {
            MarkFootprint(context, solid, extent.min.y - settings.stepHeight, extent.max.y, RC_NULL_AREA, *floor);
        }
    }
    // Keeps the agent's centre off walls by 0.3 / 0.1 = 3 cells. It must follow the marking of
    // solids, or their footprints would get no margin.
    Check(rcErodeWalkableArea(&context, Math::RoundToInt(settings.agentRadius / cell), *floor), "eroding");
    for (std::size_t index = 0; index < level.doorways.size(); ++index) {
        Volume doorway = level.doorways[index];
        // Grows a copy on every side: a doorway 1 by 0.1 covers 1.6 by 0.7 at a radius of 0.3.
        doorway.shape.halfExtents += settings.agentRadius;
        // Regions do not cross from one area to another, which gives the doorway its own polygons.
        // Cells already unwalkable stay so.
        MarkFootprint(context, doorway, bounds->min.y, bounds->max.y, DoorwayArea(index), *floor);
    }

    Check(rcBuildDistanceField(&context, *floor), "the distance field");
    // The minimum region size of 0 keeps small islands of floor.
    Check(rcBuildRegions(&context, *floor, 0, 0, MergedRegionArea), "partitioning");
    const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, *floor, ContourError, static_cast<int>(LongestEdge / cell), *contours), "tracing");
    if (contours->nconts == 0) return nullptr;
    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    // Detour refuses polygons with more corners than this.
    Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons), "making polygons");
    return ToDetour(*polygons, level, settings);
}
