/// Turns the level's boxes into a navigation mesh, with Recast.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/navigation/NavMesh.h"
#include "platform/physics/Volume.h"

class dtNavMesh;

struct NavLevel {
    std::vector<Volume> solids;
    /// Each gets polygons of its own, marked with its `DoorwayArea`.
    std::vector<Volume> doorways;
    std::vector<std::pair<Vec3, Vec3>> links;
};

constexpr unsigned short WalkableFlag = 1;
/// A doorway's floor while its door is shut: walked by nobody, but part of the floor plan.
constexpr unsigned short ClosedDoorwayFlag = 2;

/// There are only so many area numbers, so doorways far apart in the list may share one.
constexpr unsigned char DoorwayArea(std::size_t index) {
    return static_cast<unsigned char>(1 + index % 60);
}

/// Null when the level has nowhere to stand.
std::shared_ptr<dtNavMesh> BakeNavMesh(const NavLevel& level, const NavBakeSettings& settings);
