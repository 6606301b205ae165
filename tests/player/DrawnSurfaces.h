/// What the camera sees as drawn, triangle by triangle, to tell whether its near plane cuts into something.
#pragma once

#include "platform/math/Shapes.h"

class Camera;

struct NearestSurface {
    float distance = 1e9f;
    Vec3 point{0};
    /// Of a figure that bends with its bones.
    bool isSkinned = false;
};

/// Of everything that the camera draws in the world, not its first-person hands, the point nearest to the eye,
/// looked for no further than `reach`.
NearestSurface NearestDrawnSurface(const Camera& camera, float reach = 1);

/// How far the corners of the camera's near plane are from the eye, on the widest screen that the game is laid out for.
float NearPlaneReach(const Camera& camera);
