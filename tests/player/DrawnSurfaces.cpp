/*
 * Finds the point of the drawn triangles that lies nearest to a camera's eye.
 * NearestDrawnSurface() builds the camera's draw list and hands its world items to Include(),
 * which places the vertices as they are drawn and measures to their triangles with
 * ClosestOnTriangle(). One NearestSurface passes through these calls, and its distance only
 * shrinks, so an early hit narrows the search that follows.
 */
#include "tests/player/DrawnSurfaces.h"

#include <cmath>

#include "platform/rendering/Camera.h"
#include "platform/rendering/DrawList.h"

namespace {

constexpr float WidestAspect = 21 / 9.0f;

// Tries corners and edges by the signs of the dot products and takes the inside last, where vb and
// vc weigh the point. On edge ab, d1 = 1 and d3 = -3 put it a quarter of the way from a to b.
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float scale = 1 / (va + vb + vc);
    return a + ab * (vb * scale) + ac * (vc * scale);
}

void Include(const DrawItem& item, Vec3 eye, NearestSurface& nearest) {
    const MeshData* data = item.mesh.Data().get();
    if (!data) return;
    const bool isSkinned = !item.pose.empty();
    if (!isSkinned) {
        const Bounds bounds = TransformBounds(data->bounds, item.transform);
        // A posed mesh skips this test, since its bones and not item.transform place its vertices.
        if (glm::distance(bounds.ClosestPoint(eye), eye) >= nearest.distance) return;
    }
    // As the vertex shader places them.
    const auto at = [&](std::uint32_t index) {
        const MeshVertex& vertex = data->vertices[index];
        const Vec4 position(vertex.position, 1);
        if (!isSkinned) return Vec3(item.transform * position);
        // A secondWeight of 51 gives the second bone 0.2 and the first 0.8.
        const float weight = vertex.secondWeight / 255.0f;
        return Vec3(item.pose[vertex.bone] * position * (1 - weight) +
                    item.pose[vertex.secondBone] * position * weight);
    };
    const int first = item.firstTriangle;
    const int count = item.triangleCount ? item.triangleCount : static_cast<int>(data->indices.size() / 3);
    for (int triangle = first; triangle < first + count; ++triangle) {
        const Vec3 a = at(data->indices[3 * triangle]), b = at(data->indices[3 * triangle + 1]),
                   c = at(data->indices[3 * triangle + 2]);
        const Vec3 point = ClosestOnTriangle(eye, a, b, c);
        const float distance = glm::distance(point, eye);
        if (distance < nearest.distance) nearest = {distance, point, isSkinned};
    }
}

} // namespace

NearestSurface NearestDrawnSurface(const Camera& camera, float reach) {
    const Vec3 eye = camera.Node().Position();
    const DrawList seen(camera);
    // The comparisons are strict, so a distance still equal to reach on return means that nothing
    // was nearer, and point stays zero.
    NearestSurface nearest{.distance = reach};
    for (const auto* items : {&seen.world.opaque, &seen.world.transparent}) {
        for (const DrawItem& item : *items) Include(item, eye, nearest);
    }
    return nearest;
}

float NearPlaneReach(const Camera& camera) {
    const float up = camera.nearPlane * camera.HalfViewTangent();
    return glm::length(Vec3(up * WidestAspect, up, camera.nearPlane));
}
