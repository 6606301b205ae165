/// Putting things in a room: spots, solids, volumes and props. Positions are local to the parent.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/GameLayers.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/physics/Collider.h"

namespace Content {

using Model = std::function<void(MeshBuilder&)>;
using Spots = std::vector<SceneObject*>;

SceneObject& AddSpot(SceneObject& parent, const std::string& name, Vec3 position, float yaw = 0);
/// `count` spots, each a `step` further.
Spots AddSpotRow(SceneObject& parent, const std::string& name, Vec3 first, Vec3 step, int count, float yaw = 0);
/// Row after row.
Spots AddSpotGrid(SceneObject& parent, const std::string& name, Vec3 first, Vec3 step, int columns, Vec3 rowStep,
                  int rows, float yaw = 0);
/// `spacing` apart along a path that is long enough, each facing back towards its start: a queue.
Spots AddSpotPath(SceneObject& parent, const std::string& name, const std::vector<Vec3>& path, float spacing,
                  int count);
/// On a circle, facing its middle.
Spots AddSpotRing(SceneObject& parent, const std::string& name, Vec3 center, float radius, int count);

/// An unseen box, on a child of its own.
BoxCollider& AddSolid(SceneObject& parent, const Bounds& box, int layer = GameLayers::Default);
BoxCollider& AddVolume(SceneObject& parent, const std::string& name, const Bounds& box, int layer);

/// Something to look at that never moves, merged with the rest of its room. Nothing bumps into it.
SceneObject& AddDecor(SceneObject& parent, const std::string& name, Vec3 position, float yaw, const Model& model);
/// Furniture: as `AddDecor`, shaded towards the floor, with a shadow and a solid box around its model.
SceneObject& AddProp(SceneObject& parent, const std::string& name, Vec3 position, float yaw, const Model& model);
/// A piece that moves, is scaled or is outlined, and so is drawn by itself.
SceneObject& AddPart(SceneObject& parent, const std::string& name, Vec3 position, float yaw, const Model& model);

/// Darkens the floor under a rectangle of that size around the object.
void AddFloorShadow(SceneObject& object, Vec2 size, Vec3 center = {});

/// Grey and pale: what is locked, or not built yet.
Material UnbuiltMaterial();

} // namespace Content
