/*
 * Turns polygons in a graphic's own space into one list of triangles. Begin sets the item whose
 * transform, greying, alpha and clip apply to what follows, and UseTexture opens a piece at the
 * current end of the list, so it must come before the polygons it is for. AddQuad goes through
 * AddPolygon.
 */
#include "platform/canvas/CanvasMesh.h"

namespace {

// Goes 85% of the way to grey, then darkens: pure red has brightness 0.3 and ends at about (0.34,
// 0.22, 0.22).
Vec4 Greyed(Vec4 color) {
    const float brightness = glm::dot(Vec3(color), Vec3(0.3f, 0.6f, 0.1f));
    return {glm::mix(Vec3(color), Vec3(brightness), 0.85f) * 0.85f, color.a};
}

} // namespace

void CanvasMesh::Begin(const CanvasItem& item, float pixelsPerWorldUnit) {
    _item = item;
    // The second column's length is the scale along the graphic's y, so an uneven x scale does not
    // count.
    _pixelsPerUnit = pixelsPerWorldUnit * glm::length(Vec3(item.rectangle->Node().LocalToWorld()[1]));
}

void CanvasMesh::UseTexture(std::shared_ptr<Texture> texture, float unitsPerTexel) {
    int halvings = 0;
    // At 0.2 pixels to a texel this runs through 0.4 to 0.8, which is two halvings.
    for (float pixels = std::abs(unitsPerTexel) * _pixelsPerUnit; pixels < 0.55f && halvings < 4; pixels *= 2)
        ++halvings;
    pieces.push_back({std::move(texture), halvings, vertices.size()});
}

void CanvasMesh::AddPolygon(std::span<const Vertex> corners) {
    const Mat4& toWorld = _item.rectangle->Node().LocalToWorld();
    _polygon.assign(corners.begin(), corners.end());
    for (Vertex& vertex : _polygon) {
        vertex.position = toWorld * Vec4(vertex.position, 1);
        if (_item.isGreyed) vertex.color = Greyed(vertex.color);
        // Greying needs straight colour, so the multiplication by alpha follows it.
        vertex.color = Vec4(Vec3(vertex.color), 1) * (vertex.color.a * _item.alpha);
    }
    for (int axis = 0; axis < 2 && _item.clip; ++axis) {
        ClipPolygon(axis, _item.clip->Min()[axis], 1);
        ClipPolygon(axis, _item.clip->Max()[axis], -1);
    }
    // A fan from the first corner, which is why the polygon must be convex. Fewer than three
    // corners left by the clip add nothing.
    for (std::size_t i = 2; i < _polygon.size(); ++i)
        vertices.insert(vertices.end(), {_polygon[0], _polygon[i - 1], _polygon[i]});
}

void CanvasMesh::AddQuad(Rect place, Rect uv, Color bottom, Color top, Vec2 edge) {
    if (place.width <= 0 || place.height <= 0) return;
    const auto corner = [&](Vec2 at, Color color) {
        return Vertex{{place.Min() + place.Size() * at, 0}, uv.Min() + uv.Size() * at, color.ToVector(), edge};
    };
    AddPolygon(std::array{corner({0, 0}, bottom), corner({0, 1}, top), corner({1, 1}, top), corner({1, 0}, bottom)});
}

// Keeps the part above the limit for side 1, below it for side -1. An edge that crosses gets a new
// corner: depths 3 and -1 give t = 0.75.
void CanvasMesh::ClipPolygon(int axis, float limit, float side) {
    const std::vector<Vertex> whole = std::exchange(_polygon, {});
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const Vertex& from = whole[i];
        const Vertex& to = whole[(i + 1) % whole.size()];
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) _polygon.push_back(from);
        if (fromDepth * toDepth >= 0) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        _polygon.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
                            glm::mix(from.color, to.color, t), from.edge});
    }
}
