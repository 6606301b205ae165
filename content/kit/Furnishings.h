/// Models that many rooms share, for `AddProp` and `AddDecor`. They face +z; those for a wall have their back at z = 0.
#pragma once

#include "content/kit/Placing.h"

namespace Content {

/// A bench with a back, whose middle is at `position`. Gives the spots from which its seats are taken.
Spots AddBench(SceneObject& parent, Vec3 position, float yaw, int seats, Color color);

namespace Models {

void PottedPlant(MeshBuilder& m);
void Bin(MeshBuilder& m);
void Crate(MeshBuilder& m);
void Barrel(MeshBuilder& m);
void TrafficCone(MeshBuilder& m);
void Stool(MeshBuilder& m);

// For a wall, around their origin.
void Clock(MeshBuilder& m);
void Extinguisher(MeshBuilder& m);
void NoticeBoard(MeshBuilder& m);
void Vent(MeshBuilder& m);
void BarredWindow(MeshBuilder& m);
void StainedWindow(MeshBuilder& m);
void RoseWindow(MeshBuilder& m);
void SecurityCamera(MeshBuilder& m);

} // namespace Models

} // namespace Content
