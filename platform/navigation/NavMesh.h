/// The scene's one navigation mesh: where people can stand, and the ways between.
#pragma once

#include <optional>
#include <vector>

#include "platform/navigation/NavPath.h"
#include "platform/physics/LayerMask.h"

class NavObstacle;

struct NavBakeSettings {
    /// The solid colliders on these layers are the level, switched on or not, so that what is built later has its
    /// room kept. Bodies are left out.
    LayerMask layers = LayerMask::Everything();
    float agentRadius = 0.3f;
    float agentHeight = 1.7f;
    float stepHeight = 0.2f;
    /// Nothing higher is walked on: table tops, beds, roofs.
    float highestFloor = 0.3f;
    float cellSize = 0.1f;
};

namespace NavMesh {

/// How far from the mesh a target or an agent may be and still snap to it.
constexpr float SnapDistance = 2;
/// What reaches from below this height to above it is a wall: nothing snaps across it.
constexpr float WallHeight = 1.9f;

/// Bakes from the colliders, obstacles and links that are in the scene now. It works inside a `Scene::Build` too.
/// The mesh goes with the scene.
void Bake(const NavBakeSettings& settings = {});
bool IsBaked();

/// A target slightly off the mesh snaps to it, but never across a wall or a closed door.
NavPath CalculatePath(Vec3 from, Vec3 to);
/// As if every doorway stood open: the way by the floor plan alone, whatever the doors are doing.
NavPath CalculatePathThroughDoorways(Vec3 from, Vec3 to);
/// The doorways whose floor the way crosses, in the order in which it crosses them.
std::vector<const NavObstacle*> DoorwaysAlong(const NavPath& path);
/// The point of the mesh that `point` snaps to, if one is within `maxDistance` of it as seen from above.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance = SnapDistance);

} // namespace NavMesh
