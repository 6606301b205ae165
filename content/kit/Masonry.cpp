/*
 * Turns the measures of a room into painted surfaces and the solids behind its walls. The floor,
 * ceiling and wall models each note the builder's vertex count, add their faces, and then darken
 * the vertices from that count on towards the edges, leaving earlier geometry alone. Shade is
 * worked out at vertices, so ceilings and walls are cut where it begins. WallPieces serves both
 * WallModel and AddWallSolids, which keeps the openings one sees and those one walks through the
 * same.
 */
#include "content/kit/Masonry.h"

#include "content/prison/FloorPlan.h"
#include "platform/core/Random.h"

namespace Content {

namespace {

/// How far from a corner its shade reaches.
constexpr float CornerReach = 0.8f;

// Gives a factor for the colour: 1 - strength in the corner itself, rising evenly to 1 at
// CornerReach. With strength 0.17, a point 0.4 away gets 0.915.
float CornerShade(float distance, float strength) {
    return 1 - strength * Math::Clamp01(1 - distance / CornerReach);
}

void ShadeEdges(MeshBuilder& m, Rect area, float strength, int first) {
    m.Shade(
        [&](Vec3 point, Vec3) {
            // The distance to the nearer edge on each axis. The two shades multiply, so a corner
            // of the room is darker than the middle of an edge.
            const Vec2 inset = area.Size() / 2.0f - glm::abs(Vec2(point.x, point.z) - area.Center());
            return CornerShade(inset.x, strength) * CornerShade(inset.y, strength);
        },
        first);
}

void AddTile(MeshBuilder& m, Vec2 min, Vec2 max, Color color) {
    const Vec2 center = (min + max) / 2.0f;
    m.Paint(color).Panel({center.x, 0, center.y}, max - min, Math::Up);
}

/// The pieces of a wall that its gaps leave, as rectangles in x and y.
std::vector<Rect> WallPieces(float left, float right, float height, const std::vector<WallGap>& gaps) {
    std::vector<Rect> pieces;
    // Emits what stands between `left` and `end`, from `bottom` up, and moves `left` on. `left`
    // advances even when the piece is too thin or has no height, so a gap as tall as the wall
    // stays open; it never moves back, so overlapping gaps do not yield a piece twice.
    const auto add = [&](float end, float bottom) {
        end = std::min(end, right);
        if (end - left > 0.01f && bottom < height) pieces.push_back({left, bottom, end - left, height - bottom});
        left = std::max(left, end);
    };
    // Each gap adds the full wall before it and the lintel above it. For a wall from 0 to 6, 3.6
    // high, with a gap 1.6 wide and 2.4 high at 2, the pieces span 0 to 1.2, 1.2 to 2.8 from 2.4
    // up, and 2.8 to 6.
    for (const WallGap& gap : gaps) {
        add(gap.center - gap.width / 2, 0);
        add(gap.center + gap.width / 2, gap.height);
    }
    add(right, 0);
    return pieces;
}

/// A few bricks that show through the paint.
void AddBricks(MeshBuilder& m, Rect piece, Color color, RandomStream& random) {
    constexpr Vec2 Brick{0.42f, 0.17f}, Cell{1.9f, 1.1f};
    // Only whole cells are used, so a piece up to 2.3 wide or 1.3 high gets no bricks. Bricks are
    // placed by their centres and stay within their cell: the furthest ends at 1.1 + 0.46 + 0.21 =
    // 1.77 of 1.9.
    for (float y = piece.y + 0.2f; y + Cell.y < piece.Max().y; y += Cell.y) {
        for (float x = piece.x + 0.4f; x + Cell.x < piece.Max().x; x += Cell.x) {
            if (random.Value() < 0.45f) continue;
            const Vec3 start(x + random.Range(0.3f, 1.1f), y + random.Range(0.1f, 0.7f), 0.006f);
            m.Paint(color.Shaded(random.Range(0.92f, 0.96f))).Panel(start, Brick);
            m.Panel(start + Vec3(0.23f, 0.21f, 0), Brick);
            if (random.Value() < 0.6f) m.Panel(start + Vec3(0.46f, 0, 0), Brick);
        }
    }
}

} // namespace

void FloorModel(MeshBuilder& m, Rect area, const FloorStyle& style) {
    const int first = m.VertexCount();
    const bool isPlanks = style.pattern == FloorPattern::Planks;
    const Vec2 wanted = isPlanks ? Vec2(style.tile * 0.4f, style.tile * 2.2f) : Vec2(style.tile);
    // Whole tiles, at least one each way, are stretched to fit: 5.3 by 4 with tiles of 1 becomes 5
    // by 4 tiles of 1.06 by 1.
    const glm::ivec2 counts = glm::max(glm::round(area.Size() / wanted), 1.0f);
    const Vec2 tile = area.Size() / Vec2(counts);
    // Seeded by the counts, so a floor looks the same each time it is built.
    RandomStream random(counts.x * 100 + counts.y);
    for (int column = 0; column < counts.x; ++column) {
        // Plank columns start 0, 2/3 and 1/3 of a plank early in turn, so that their joints do not
        // line up. A shifted column needs one more row to reach the far edge, and the clamping
        // below trims both ends.
        const float stagger = isPlanks ? tile.y * (column * 2 % 3) / 3 : 0;
        for (int row = 0; row < counts.y + (stagger > 0); ++row) {
            const Vec2 corner = area.Min() + tile * Vec2(column, row) - Vec2(0, stagger);
            Color color = Color::Lerp(style.first, style.second, random.Value());
            if (style.pattern == FloorPattern::Diamonds) color = style.first;
            if (style.pattern == FloorPattern::Checker) {
                // Keeps 85% of the checker colour and takes 15% of the random blend, for a slight
                // variation.
                color = Color::Lerp((column + row) % 2 ? style.first : style.second, color, 0.15f);
            }
            AddTile(m, glm::max(corner, area.Min()), glm::min(corner + tile, area.Max()), color);
            if (style.pattern != FloorPattern::Diamonds) continue;
            const Vec2 middle = corner + tile / 2.0f;
            m.Paint(style.second).Disc({middle.x, 0.005f, middle.y}, tile.x * 0.3f, Math::Up, 4);
        }
    }
    if (style.isWalledIn) ShadeEdges(m, area, 0.17f, first);
}

void CeilingModel(MeshBuilder& m, Rect area, float height, Color color) {
    const int first = m.VertexCount();
    // A room from 0 to 6 is cut at 0, 0.8, 5.2 and 6, which leaves an evenly lit middle. The cuts
    // stay in order as long as a side is at least 1.6.
    const auto cuts = [](float from, float to) { return std::array{from, from + CornerReach, to - CornerReach, to}; };
    const auto xs = cuts(area.x, area.Max().x), zs = cuts(area.y, area.Max().y);
    // Light from below is dim, so a ceiling glows a little to keep the room bright.
    m.Glow(color, 0.8f);
    for (int i = 0; i < 9; ++i) {
        const float west = xs[i % 3], east = xs[i % 3 + 1], south = zs[i / 3], north = zs[i / 3 + 1];
        m.Polygon({{west, height, south}, {east, height, south}, {east, height, north}, {west, height, north}},
                  -Math::Up);
    }
    ShadeEdges(m, area, 0.12f, first);
}

void WallModel(MeshBuilder& m, float left, float right, float height, const WallStyle& style,
               const std::vector<WallGap>& gaps) {
    struct Course {
        float top;
        Color color;
    };
    // From the floor up, each course starting where the last one ended. Plaster appears twice to
    // put vertices where the shade under the ceiling begins. Tops are not cut to the wall, so it
    // must be at least as high as the stripe.
    const Course courses[] = {{0.14f, style.band.Shaded(0.7f)},
                              {style.bandHeight, style.band},
                              {style.bandHeight + 0.1f, style.stripe},
                              {height - CornerReach, style.plaster},
                              {height, style.plaster}};
    const int first = m.VertexCount();
    RandomStream random(static_cast<std::uint64_t>((right - left) * 31 + height * 7) + gaps.size());
    for (const Rect& piece : WallPieces(left, right, height, gaps)) {
        const float end = piece.Max().x;
        // Strips end where the shade of the wall's own corners does, not at gaps. In a wall from 0
        // to 6, a piece from 2.8 to 6 is cut at 2.8, 2.8, 5.2 and 6, and its empty first strip is
        // skipped. The `max` keeps the cuts in order in walls narrower than 1.6.
        const float cuts[] = {piece.x, std::clamp(left + CornerReach, piece.x, end),
                              std::clamp(std::max(right, left + 2 * CornerReach) - CornerReach, piece.x, end), end};
        float bottom = piece.y;
        for (const Course& course : courses) {
            // Skips courses below a lintel: one that starts at 2.4 has no band or stripe.
            if (course.top <= bottom) continue;
            for (int i = 0; i < 3; ++i) {
                if (cuts[i + 1] <= cuts[i]) continue;
                m.Paint(course.color)
                    .Panel({(cuts[i] + cuts[i + 1]) / 2, (bottom + course.top) / 2, 0},
                           {cuts[i + 1] - cuts[i], course.top - bottom});
            }
            bottom = course.top;
        }
        const float plasterBottom = std::max(piece.y, style.bandHeight + 0.1f);
        AddBricks(m, {piece.x, plasterBottom, piece.width, height - plasterBottom - 0.3f}, style.plaster, random);
    }
    // Comes after the bricks, so that they darken with the plaster around them.
    m.Shade(
        [&](Vec3 point, Vec3) {
            return CornerShade(std::min(point.x - left, right - point.x), 0.1f) * CornerShade(height - point.y, 0.1f) *
                   CornerShade(point.y, 0.12f);
        },
        first);
}

void AddWallSolids(SceneObject& wall, float left, float right, float height, const std::vector<WallGap>& gaps) {
    // Runs half a wall's thickness past both ends, to fill the corners where walls meet.
    for (const Rect& piece : WallPieces(left - FloorPlan::HalfWall, right + FloorPlan::HalfWall, height, gaps)) {
        AddSolid(wall, {{piece.Min(), -FloorPlan::HalfWall}, {piece.Max(), 0}});
    }
}

void CeilingLampModel(MeshBuilder& m, float drop, Color shade) {
    m.Paint(Paints::Ink).Rod({}, {0, -drop, 0}, 0.015f, 3);
    m.Paint(shade).Lathe({0, -drop, 0}, {{0.36f, -0.2f}, {0.24f, -0.04f}, {0, 0.03f}}, 10);
    // Closes the shade at its rim, facing down. The bulb hangs 0.11 below that, so the lamp's
    // lowest point is `drop` + 0.31 under its origin.
    m.Glow(0xFFE9A8).Disc({0, -drop - 0.2f, 0}, 0.36f, -Math::Up, 10);
    m.Glow(Color::White()).Lathe({0, -drop - 0.2f, 0}, {{0, -0.11f}, {0.1f, -0.07f}, {0.13f, 0}}, 6);
}

} // namespace Content
