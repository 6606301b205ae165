/// An authored smooth curve through keys, flat beyond its ends. In JSON it is a list of [time, value].
#pragma once

#include <vector>

#include "platform/math/Math.h"

struct Curve {
    /// (time, value), by rising time. With none the curve gives the time itself.
    std::vector<Vec2> keys;

    float Evaluate(float time) const;
};
