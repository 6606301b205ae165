/*
 * Works out points and meshes on a shape given by elliptical cross-sections. At blends two
 * neighbouring sections, and the rest builds on it: Front finds surface points, Band wraps a
 * stretch of the shape, and Patch lays a sheet on its front. Sections have to be in rising order
 * of height, and at least two are needed.
 */
#include "content/characters/body/Loft.h"

namespace Content {

Loft::Section Loft::At(float y) const {
    // The first and last sections are left out of the search, so both `above - 1` and `above`
    // exist even for a y beyond the ends. On the skull, -0.15 falls halfway between -0.19 and
    // -0.11.
    const auto above = std::ranges::upper_bound(sections.begin() + 1, sections.end() - 1, y, {}, &Section::y);
    const Section &a = *(above - 1), &b = *above;
    const float t = Math::InverseLerp(a.y, b.y, y);
    return {y, glm::mix(a.halfWidth, b.halfWidth, t), glm::mix(a.halfDepth, b.halfDepth, t),
            glm::mix(a.forward, b.forward, t)};
}

Vec3 Loft::Front(float x, float y, float lift) const {
    const Section section = At(y);
    // The clamp keeps the root below from going negative; an x beyond the side lands on the edge.
    const float across = std::clamp(x / (section.halfWidth + lift), -1.0f, 1.0f);
    return {across * (section.halfWidth + lift), y,
            section.forward + (section.halfDepth + lift) * std::sqrt(1 - across * across)};
}

std::vector<float> Loft::Heights(float bottom, float top) const {
    std::vector<float> heights{bottom};
    for (const Section& section : sections) {
        if (section.y > bottom + 0.005f && section.y < top - 0.005f) heights.push_back(section.y);
    }
    heights.push_back(top);
    return heights;
}

void Loft::Band(MeshBuilder& m, float bottom, float top, float puff, bool isHemmed) const {
    std::vector<Vec2> profile;
    if (isHemmed) profile.emplace_back(At(bottom).halfWidth * 0.7f, bottom);
    for (float y : Heights(bottom, top)) profile.emplace_back(At(y).halfWidth > 0 ? At(y).halfWidth + puff : 0, y);

    // Deforming works in the mesh's space, and the sections are in the caller's.
    const Mat4 transform = m.Transform();
    const Mat4 inverse = glm::inverse(transform);
    const int first = m.VertexCount();
    m.Lathe({}, profile, sides)
        .Deform(
            [&](Vec3 placed) {
                Vec3 point(inverse * Vec4(placed, 1));
                const Section section = At(point.y);
                // Squeezes the round lathe into the section's ellipse: 0.3 wide and 0.26 deep with
                // a puff of 0.014 gives a factor of about 0.873. The 1e-3 avoids dividing by zero
                // where the loft closes.
                point.z =
                    point.z * (section.halfDepth + puff + 1e-3f) / (section.halfWidth + puff + 1e-3f) + section.forward;
                return Vec3(transform * Vec4(point, 1));
            },
            first);
}

void Loft::Patch(MeshBuilder& m, float bottom, Vec2 lower, float top, Vec2 upper, float lift) const {
    const int columns = 1 + static_cast<int>(std::max(lower.y - lower.x, upper.y - upper.x) / 0.075f);
    const auto point = [&](int column, float y) {
        const Vec2 range = glm::mix(lower, upper, (y - bottom) / (top - bottom));
        return Front(glm::mix(range.x, range.y, static_cast<float>(column) / static_cast<float>(columns)), y, lift);
    };
    const std::vector<float> heights = Heights(bottom, top);
    for (std::size_t row = 1; row < heights.size(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::vector<Vec3> corners{point(column, heights[row - 1]), point(column + 1, heights[row - 1]),
                                            point(column + 1, heights[row]), point(column, heights[row])};
            // Crossed diagonals still give a normal where a patch narrows to a point and two
            // corners coincide.
            m.Polygon(corners, glm::normalize(glm::cross(corners[2] - corners[0], corners[3] - corners[1])));
        }
    }
}

} // namespace Content
