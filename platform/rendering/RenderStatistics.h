/// What one frame cost to draw.
#pragma once

struct RenderStatistics {
    int triangles = 0;
    int drawCalls = 0;
};
