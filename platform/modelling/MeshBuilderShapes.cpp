/*
 * Turns each shape's measurements into vertices and triangles. Round shapes describe a profile,
 * which `Revolve` spins about the y axis of a pushed frame and `JoinRings` connects; boxes,
 * outlines and flat shapes place their corners themselves. Most shapes work in a local frame that
 * they pop again before returning. Two points in one place with different normals make a sharp
 * edge, and the empty faces between them are dropped by `AddTriangle`. Winding is left to that
 * method as well, so what a shape must get right is its normals.
 */
#include "platform/modelling/MeshBuilder.h"

namespace {

// Towards the viewer in a frame from `PushFacing`.
constexpr Vec3 Backward{0, 0, -1};

// Starts at (1, 0) and goes anticlockwise, so step 1 of 4 is (0, 1). Negative steps go the other
// way, which profiles use to start at the bottom.
Vec2 OnCircle(int step, int steps) {
    const float angle = 2 * Math::Pi * step / steps;
    return {std::cos(angle), std::sin(angle)};
}

// Positive when `b` turns anticlockwise from `a`. Its size is twice the area of the triangle they
// span.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// To the right of the way from one point to the next.
Vec2 EdgeNormal(Vec2 from, Vec2 to) {
    // This is outwards for an anticlockwise outline and for a profile that climbs its outside:
    // going up from (1, 0) to (1, 1) gives (1, 0). Equal points give zero.
    return Math::Normalized(Vec2(to.y - from.y, from.x - to.x));
}

bool IsSharp(Vec2 normalBefore, Vec2 normalAfter) {
    // Both must be unit vectors; 0.64 is then the cosine of about 50 degrees.
    return glm::dot(normalBefore, normalAfter) < 0.64f;
}

/// Anticlockwise and without repeated points.
std::vector<Vec2> Tidied(const std::vector<Vec2>& outline) {
    std::vector<Vec2> points;
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The last point is followed by the first, so an outline that repeats its start at the end
        // loses the repeat.
        const Vec2 next = outline[(i + 1) % outline.size()];
        area += Cross(outline[i], next);
        if (glm::distance(outline[i], next) > 1e-5f) points.push_back(outline[i]);
    }
    // The sum is twice the signed area, and a negative one means the points run clockwise.
    if (area < 0) std::reverse(points.begin(), points.end());
    return points;
}

/// Cuts ears off an anticlockwise outline until none is left.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& points) {
    // The corners not yet cut away, as indices into `points`. Each cut removes one, so n points
    // give n - 2 triangles.
    std::vector<int> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    for (std::size_t i = 0, misses = 0; left.size() >= 3; i = (i + 1) % left.size()) {
        const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        const Vec2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
        const auto isInside = [&](int other) {
            const Vec2 p = points[other];
            // Points in the same place as a corner of the ear are passed over, or they would block
            // it. A point on the ear's edge does count as inside.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // The corner must bulge outwards, and no other remaining corner may lie in the triangle it
        // cuts off.
        const bool isEar = Cross(b - a, c - b) > 0 && std::none_of(left.begin(), left.end(), isInside);
        // An outline that crosses itself runs out of ears, and is then cut anywhere.
        if (!isEar && ++misses <= left.size()) continue;
        triangles.push_back(ear);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        misses = 0;
    }
    return triangles;
}

} // namespace

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, float bevel) {
    // `Span` may pass negative sizes, depending on the order of its corners.
    const Vec3 half = glm::abs(size) / 2.0f;
    // At half the shortest side the bevels meet and the face between them has no width left;
    // beyond that they would cross.
    bevel = std::min({bevel, half.x, half.y, half.z});
    // Each of the eight corners has one vertex on each of its three faces. A corner's bits are its signs.
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const auto at = [first](int corner, int axis) { return first + corner * 3 + axis; };
    for (int corner = 0; corner < 8; ++corner) {
        // Corner 5 has bits 0 and 2 set, so it lies at +x, -y, +z.
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal(0);
            normal[axis] = sign[axis];
            // The signs keep a picture upright and unmirrored on the four side faces when seen
            // from outside. On the top and bottom its upper edge is towards +z.
            const Vec2 uv(axis == 0 ? sign.z * sign.x : sign.x * (axis == 2 ? -sign.z : 1),
                          axis == 1 ? sign.z : sign.y);
            // The corner is drawn in by the bevel on all axes, then pushed back out along its own
            // face. For a size of 2 and a bevel of 0.1, the x vertex of corner 7 is at (1, 0.9,
            // 0.9).
            AddVertex(center + sign * (half - bevel) + normal * bevel, normal, uv * 0.5f + 0.5f);
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        const int own = 1 << axis, u = 1 << second, v = 1 << third;
        // `c` picks the negative or the positive face on this axis, and `u` and `v` walk round its
        // four corners.
        for (int c : {0, own}) AddQuad(at(c, axis), at(c | u, axis), at(c | u | v, axis), at(c | v, axis));
        if (bevel <= 0) continue;
        // The four edges that run along `axis`, each a strip between two faces. Its sides keep the
        // normals of those faces, so the light blends across as on a round edge.
        for (int c : {0, u, v, u | v}) AddQuad(at(c, second), at(c | own, second), at(c | own, third), at(c, third));
    }
    // The small triangle that is left where three bevels meet.
    for (int c = 0; c < 8 && bevel > 0; ++c) AddTriangle(at(c, 0), at(c, 1), at(c, 2));
    return *this;
}

MeshBuilder& MeshBuilder::Block(Vec3 base, Vec3 size, float bevel) {
    return Box(base + Vec3(0, size.y / 2, 0), size, bevel);
}

MeshBuilder& MeshBuilder::Span(Vec3 corner, Vec3 opposite, float bevel) {
    return Box((corner + opposite) / 2.0f, opposite - corner, bevel);
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section, float bevel) {
    // Puts the frame's z along the beam, so `section` lies across it. The two points must differ,
    // as their difference is normalised.
    PushFacing((from + to) / 2.0f, to - from);
    return Box({}, {section, glm::distance(from, to)}, bevel).Pop();
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 center, Vec3 size, float radius, int steps) {
    const Vec3 half = glm::abs(size) / 2.0f;
    radius = std::min({radius, half.x, half.y, half.z});
    // A sphere cut into eighths, which are moved out to the corners.
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // Every quarter has its own first and last vertex, so the seams between the eighths can open
    // into the flat sides. With 2 steps there are 12 vertices around and 6 rings.
    const int perQuarter = steps + 1, sides = 4 * perQuarter, rings = 2 * perQuarter;
    for (int ring = 0; ring < rings; ++ring) {
        const bool isUpper = ring >= perQuarter;
        // The equator comes twice, once for each half: with 2 steps the rings are at -2, -1, 0, 0,
        // 1 and 2 out of 8.
        const Vec2 latitude = OnCircle(ring - isUpper - steps, 4 * steps);
        for (int side = 0; side < sides; ++side) {
            const int quarter = side / perQuarter;
            // Taking off `quarter` likewise repeats the direction where quarters meet. With 2
            // steps the sides run 0, 1, 2, then 2, 3, 4.
            const Vec2 around = OnCircle(side - quarter, 4 * steps);
            const Vec3 normal(around.x * latitude.x, latitude.y, around.y * latitude.x);
            // The first and last quarters have positive x, the first two positive z, matching the
            // cosine and sine of `around`.
            const Vec3 sign(quarter == 0 || quarter == 3 ? 1 : -1, isUpper ? 1 : -1, quarter < 2 ? 1 : -1);
            AddVertex(center + sign * (half - radius) + normal * radius, normal);
        }
    }
    JoinRings(first, rings, sides);
    for (std::uint32_t pole : {first, first + (rings - 1) * sides}) {
        // A pole's ring has collapsed to four points, one for each quarter, which are the corners
        // of the flat top or bottom.
        AddQuad(pole, pole + perQuarter, pole + 2 * perQuarter, pole + 3 * perQuarter);
    }
    return *this;
}

void MeshBuilder::Revolve(const std::vector<ProfilePoint>& profile, int sides) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const auto& [position, normal] : profile) {
        for (int side = 0; side < sides; ++side) {
            const Vec2 around = OnCircle(side, sides);
            // Sine goes to x and cosine to z, so the first side is at +z and the turn goes towards
            // +x. A profile's x is the distance from the axis.
            AddVertex({around.y * position.x, position.y, around.x * position.x},
                      {around.y * normal.x, normal.y, around.x * normal.x});
        }
    }
    JoinRings(first, static_cast<int>(profile.size()), sides);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides, float bevel) {
    const float length = PushAlong(from, to);
    // Keeps the bevel from passing the axis or the middle of the length.
    bevel = std::min({bevel, radius, length / 2});
    // The caps face along the axis and the wall outwards. Without a bevel the second and third
    // rings coincide, as do the fourth and fifth, leaving sharp rims; with one, the strip between
    // them blends the two normals.
    Revolve({{{0, 0}, {0, -1}},
             {{radius - bevel, 0}, {0, -1}},
             {{radius, bevel}, {1, 0}},
             {{radius, length - bevel}, {1, 0}},
             {{radius - bevel, length}, {0, 1}},
             {{0, length}, {0, 1}}},
            sides);
    return Pop();
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, int sides) {
    const float length = PushAlong(from, to);
    Revolve({{{radius, 0}, {1, 0}}, {{radius, length}, {1, 0}}}, sides);
    return Pop();
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const float length = PushAlong(from, to);
    const Vec2 foot(fromRadius, 0), top(toRadius, length), slope = EdgeNormal(foot, top);
    // The foot and the top come twice, once for the cap and once for the slope. A radius of 0
    // collapses its cap to nothing.
    Revolve({{{0, 0}, {0, -1}}, {foot, {0, -1}}, {foot, slope}, {top, slope}, {top, {0, 1}}, {{0, length}, {0, 1}}},
            sides);
    return Pop();
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, float radius, int sides) {
    return Ellipsoid(center, Vec3(radius), sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides) {
    const int bands = std::max(3, sides / 2 + 1);
    std::vector<ProfilePoint> profile;
    for (int band = 0; band <= bands; ++band) {
        // Runs from -90 to 90 degrees, from pole to pole. With 10 sides there are 6 bands of 30
        // degrees; doubling `band` keeps the steps whole for odd counts too.
        const Vec2 point = OnCircle(2 * band - bands, 4 * bands);
        // On a unit sphere the point is its own normal. The frame below stretches it to `radii`,
        // and its normal matrix corrects the normals.
        profile.push_back({point, point});
    }
    Push(center, {}, radii).Revolve(profile, sides);
    return Pop();
}

MeshBuilder& MeshBuilder::Dome(Vec3 center, Vec3 radii, int sides) {
    const int bands = std::max(2, (sides + 2) / 4);
    // The flat base, whose rim lies where the dome begins but faces down, so the edge stays sharp.
    std::vector<ProfilePoint> profile{{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}};
    for (int band = 0; band <= bands; ++band) profile.push_back({OnCircle(band, 4 * bands), OnCircle(band, 4 * bands)});
    Push(center, {}, radii).Revolve(profile, sides);
    return Pop();
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, int sides) {
    return TaperedCapsule(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::TaperedCapsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const float length = PushAlong(from, to);
    const int bands = std::max(2, (sides + 1) / 4);
    std::vector<ProfilePoint> profile;
    for (int band = -bands; band <= 0; ++band) {
        const Vec2 normal = OnCircle(band, 4 * bands);
        profile.push_back({normal * fromRadius, normal});
    }
    // The equator comes again at the other end, and joining the two rings makes the wall.
    for (int band = 0; band <= bands; ++band) {
        const Vec2 normal = OnCircle(band, 4 * bands);
        profile.push_back({normal * toRadius + Vec2(0, length), normal});
    }
    Revolve(profile, sides);
    return Pop();
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, float radius, float tubeRadius, Vec3 axis, int sides, int tubeSides) {
    std::vector<ProfilePoint> profile;
    // Includes the first point again at the end, since `JoinRings` closes each ring but not the
    // profile.
    for (int step = 0; step <= tubeSides; ++step) {
        const Vec2 normal = OnCircle(step, tubeSides);
        profile.push_back({Vec2(radius, 0) + normal * tubeRadius, normal});
    }
    // Only the direction of `axis` matters; its length is not used.
    PushAlong(center, center + axis);
    Revolve(profile, sides);
    return Pop();
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides) {
    std::vector<ProfilePoint> points;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 normal = EdgeNormal(profile[i], profile[i + 1]);
        // `points.back()` is the end of the previous edge, still with that edge's unit normal. A
        // sharp bend starts a second point there, while a gentle one adds the new normal to the
        // shared point. The profile (1, 0), (1, 1), (0, 1) turns by 90 degrees and so yields four
        // points.
        if (points.empty() || IsSharp(points.back().normal, normal)) {
            points.push_back({profile[i], normal});
        } else {
            points.back().normal += normal;
        }
        points.push_back({profile[i + 1], normal});
    }
    Push(base).Revolve(points, sides);
    return Pop();
}

MeshBuilder& MeshBuilder::Extrude(Vec3 center, const std::vector<Vec2>& outline, float depth, float bevel) {
    const std::vector<Vec2> points = Tidied(outline);
    if (points.size() < 3) return *this;
    // Half the depth at most, or the front and back bevels would pass each other.
    bevel = std::min(bevel, depth / 2);

    // The rim, with each sharp corner twice.
    std::vector<ProfilePoint> rim;
    std::vector<Vec2> insetRim, face;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 before = EdgeNormal(points[(i + points.size() - 1) % points.size()], points[i]);
        const Vec2 after = EdgeNormal(points[i], points[(i + 1) % points.size()]);
        // Moves the corner in so that both its edges shift by `bevel`: with normals (1, 0) and (0,
        // 1) it moves by the bevel in x and in y. The lower limit of 0.4 keeps very pointed
        // corners from shooting far inwards.
        face.push_back(points[i] - (before + after) * bevel / std::max(1 + glm::dot(before, after), 0.4f));
        if (IsSharp(before, after)) rim.push_back({points[i], before});
        rim.push_back({points[i], IsSharp(before, after) ? after : before + after});
        // Repeats the inset point when the corner is doubled, so both rings have equally many
        // vertices and can be joined side by side.
        insetRim.resize(rim.size(), face.back());
    }

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const auto addFaceEdge = [&](float side) {
        for (Vec2 point : insetRim) AddVertex(center + Vec3(point, side * depth / 2), {0, 0, side});
    };
    // The rings must be added from back to front, as `JoinRings` connects each to the one that
    // follows it in the list.
    if (bevel > 0) addFaceEdge(-1);
    for (float side : {-1.0f, 1.0f}) {
        for (const auto& [point, normal] : rim)
            AddVertex(center + Vec3(point, side * (depth / 2 - bevel)), {normal, 0});
    }
    if (bevel > 0) addFaceEdge(1);
    JoinRings(first, bevel > 0 ? 4 : 2, static_cast<int>(rim.size()));

    // The inset face has the same corners in the same order, so one set of triangles serves both
    // faces.
    const auto triangles = Triangulate(points);
    for (float side : {-1.0f, 1.0f}) {
        const auto base = static_cast<std::uint32_t>(_vertices.size());
        // The faces have vertices of their own, apart from the rim's, whose normals point sideways
        // when there is no bevel.
        for (Vec2 point : face) AddVertex(center + Vec3(point, side * depth / 2), {0, 0, side});
        for (const auto& [a, b, c] : triangles) AddTriangle(base + a, base + b, base + c);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& points, float radius, int sides) {
    return Tube(points, std::vector<float>(points.size(), radius), sides);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& points, const std::vector<float>& radii, int sides) {
    const int count = static_cast<int>(points.size());
    if (count < 2) return *this;
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    std::vector<Vec3> ends[2];
    Vec3 outwards[2];
    // The ring is carried along the path by the least turn at each point, so that it does not twist.
    Quat frame;
    Vec3 heading = Math::Up;
    for (int i = 0; i < count; ++i) {
        // The mean of the directions into and out of the point. At either end one of the two is
        // zero, which leaves the other.
        const Vec3 next = Math::Normalized(Math::Normalized(points[i] - points[std::max(i - 1, 0)]) +
                                           Math::Normalized(points[std::min(i + 1, count - 1)] - points[i]));
        // `exchange` hands over the old heading while storing the new one, so each turn adds to
        // those before. Where the directions cancel or the points coincide, the last heading is
        // kept.
        if (next != Vec3(0)) frame = Math::FromToRotation(std::exchange(heading, next), next) * frame;
        for (int side = 0; side < sides; ++side) {
            const Vec2 around = OnCircle(side, sides);
            // `at` throws if there are fewer radii than points.
            const Vec3 normal = frame * Vec3(around.x, 0, around.y), position = points[i] + normal * radii.at(i);
            AddVertex(position, normal);
            // Kept in the local frame, because `Polygon` applies the transform itself.
            if (i == 0 || i == count - 1) ends[i != 0].push_back(position);
        }
        // The second entry is overwritten at each later point, so it ends as the heading at the
        // last one.
        outwards[i != 0] = i == 0 ? -heading : heading;
    }
    JoinRings(first, count, sides);
    return Polygon(ends[0], outwards[0]).Polygon(ends[1], outwards[1]);
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec2 size, Vec3 normal, Vec2 repeats) {
    PushFacing(center, normal);
    // `uv` runs 0..1 from the lower left as the viewer sees it; less 0.5 and times `size`, it is
    // centred on the frame.
    const auto corner = [&](Vec2 uv) { return AddVertex({(uv - 0.5f) * size, 0}, Backward, uv * repeats); };
    const std::uint32_t a = corner({0, 0}), b = corner({1, 0}), c = corner({1, 1}), d = corner({0, 1});
    AddQuad(a, b, c, d);
    return Pop();
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, Vec3 normal, int sides) {
    std::vector<Vec3> corners;
    for (int side = 0; side < sides; ++side) corners.emplace_back(OnCircle(side, sides) * radius, 0);
    PushFacing(center, normal);
    return Polygon(corners, Backward).Pop();
}

MeshBuilder& MeshBuilder::Ring(Vec3 center, float innerRadius, float outerRadius, Vec3 normal, int sides) {
    // The frame's y follows `normal`, so the profile is a flat strip from the outer to the inner
    // radius, facing up.
    PushAlong(center, center + normal);
    Revolve({{{outerRadius, 0}, {0, 1}}, {{innerRadius, 0}, {0, 1}}}, sides);
    return Pop();
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec3>& corners, Vec3 normal, const std::vector<Color>& colors) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        AddVertex(corners[i], normal);
        // Corners beyond the end of `colors` keep the brush's colour.
        if (i < colors.size()) _vertices.back().SetColor(colors[i]);
    }
    // A fan from the first corner, which is why the shape has to be convex. Fewer than three
    // corners give no triangle.
    for (std::uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
    return *this;
}
