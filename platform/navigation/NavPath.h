/// A way over the navigation mesh.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/NamedEnum.h"
#include "platform/math/Math.h"

// A partial path ends as near to its target as one can get.
NAMED_ENUM(NavPathStatus, Complete, Partial, Invalid);

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    /// From the start to the end, both on the mesh.
    std::vector<Vec3> corners;
    /// What was asked for, which may lie off the mesh.
    Vec3 target;
    std::vector<std::uint32_t> polygons;

    bool IsComplete() const { return status == NavPathStatus::Complete; }
    float Length() const;
};
