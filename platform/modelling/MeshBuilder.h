/// The modelling kit: shapes in vertex colours, gathered into one mesh.
///
///     MeshBuilder m;
///     m.Paint(0xB07A45).Box({0, 0.72f, 0}, {1.2f, 0.06f, 0.7f}, 0.02f);
///     m.Paint(0x5B6675).MirrorXZ([&] { m.Cylinder({0.5f, 0, 0.28f}, {0.5f, 0.7f, 0.28f}, 0.03f); });
///     m.ShadeNearFloor().AddTo(table);
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/rendering/MeshRenderer.h"

/// Winding never matters: every shape faces outwards, under mirroring too. A whole view may hold 50,000 triangles,
/// so mind the costs given below; `sides` is the number of steps around.
class MeshBuilder {
public:
    using Shapes = std::function<void()>;

    // The brush, which holds for the shapes that follow.

    MeshBuilder& Paint(Color color);
    MeshBuilder& Paint(std::uint32_t rgb) { return Paint(Color::Hex(rgb)); }
    /// Paints in a colour that ignores the light, until the next `Paint`.
    MeshBuilder& Glow(Color color, float amount = 1);
    MeshBuilder& Glow(std::uint32_t rgb) { return Glow(Color::Hex(rgb)); }
    /// Whether the material's colour multiplies what follows. It does at first.
    MeshBuilder& Tinted(bool isTinted);
    /// Round shapes get flat facets.
    MeshBuilder& Faceted(bool isFaceted = true);
    MeshBuilder& Bone(int index);
    /// Vertices follow `first` up to the point `from` and `second` beyond the point `to`, and blend in between.
    MeshBuilder& Bones(int first, int second, Vec3 from, Vec3 to);

    // The transform stack.

    MeshBuilder& Push(Vec3 position, Vec3 eulerAngles = {}, Vec3 scale = Vec3(1));
    MeshBuilder& Push(const Mat4& transform);
    MeshBuilder& Pop();
    /// From the present frame to the mesh's own space.
    const Mat4& Transform() const { return _frames.back().points; }
    MeshBuilder& At(Vec3 position, Vec3 eulerAngles, const Shapes& shapes);
    MeshBuilder& At(Vec3 position, const Shapes& shapes) { return At(position, {}, shapes); }
    /// The shapes as they are and mirrored: two copies, or four for `MirrorXZ`.
    MeshBuilder& MirrorX(const Shapes& shapes);
    MeshBuilder& MirrorZ(const Shapes& shapes);
    MeshBuilder& MirrorXZ(const Shapes& shapes);
    /// `count` copies, turned evenly about `axis`.
    MeshBuilder& Around(int count, const Shapes& shapes, Vec3 axis = Math::Up);
    /// `count` copies, each a `step` further.
    MeshBuilder& Row(int count, Vec3 step, const Shapes& shapes);

    // Solids.

    /// 12 triangles; 44 with a bevel, which is shaded as if rounded.
    MeshBuilder& Box(Vec3 center, Vec3 size, float bevel = 0);
    /// A box that stands on the point `base`.
    MeshBuilder& Block(Vec3 base, Vec3 size, float bevel = 0);
    /// A box between two opposite corners.
    MeshBuilder& Span(Vec3 corner, Vec3 opposite, float bevel = 0);
    /// A box from one point to another; `section` is its width and height.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section, float bevel = 0);
    /// Really rounded: 108 triangles with 2 steps, 188 with 3.
    MeshBuilder& RoundedBox(Vec3 center, Vec3 size, float radius, int steps = 2);
    /// About 4 × sides.
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 10, float bevel = 0);
    /// A cylinder without ends, for bars and legs: 2 × sides.
    MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, int sides = 6);
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius = 0, int sides = 10);
    /// About sides².
    MeshBuilder& Sphere(Vec3 center, float radius, int sides = 10);
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 10);
    /// The upper half of an ellipsoid, closed below.
    MeshBuilder& Dome(Vec3 center, Vec3 radii, int sides = 10);
    /// The points are the centres of the round ends.
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, int sides = 8);
    MeshBuilder& TaperedCapsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
    /// A ring around `axis`: 2 × sides × tubeSides.
    MeshBuilder& Torus(Vec3 center, float radius, float tubeRadius, Vec3 axis = Math::Up, int sides = 14,
                       int tubeSides = 6);
    /// Turns a profile of (radius, height) points about the upright through `base`. Go from the bottom up the outside,
    /// and for a bowl on down the inside. Bends of more than 50 degrees stay sharp.
    MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides = 12);
    /// An (x, y) outline, which may be concave, given a thickness along z around `center`.
    MeshBuilder& Extrude(Vec3 center, const std::vector<Vec2>& outline, float depth, float bevel = 0);
    /// A pipe through the points, closed at both ends.
    MeshBuilder& Tube(const std::vector<Vec3>& points, float radius, int sides = 6);
    /// With a radius for each point.
    MeshBuilder& Tube(const std::vector<Vec3>& points, const std::vector<float>& radii, int sides = 6);

    // Flat shapes, seen only from the side that `normal` points to.

    /// Its picture runs 0..`repeats`, upright (lying flat, its top is towards +z).
    MeshBuilder& Panel(Vec3 center, Vec2 size, Vec3 normal = Math::Forward, Vec2 repeats = Vec2(1));
    MeshBuilder& Disc(Vec3 center, float radius, Vec3 normal = Math::Up, int sides = 12);
    MeshBuilder& Ring(Vec3 center, float innerRadius, float outerRadius, Vec3 normal = Math::Up, int sides = 20);
    /// Convex. `colors`, when given, has one for each corner.
    MeshBuilder& Polygon(const std::vector<Vec3>& corners, Vec3 normal, const std::vector<Color>& colors = {});

    /// Another mesh, in its own colours and bones, under the present transform.
    MeshBuilder& Append(const Mesh& mesh);

    // Work on what has been built so far, from the vertex `first` on (see `VertexCount`), in the mesh's own space.

    /// Darkens towards the floor: by `strength` at y = 0, and not at all from `height` up.
    MeshBuilder& ShadeNearFloor(float height = 0.5f, float strength = 0.25f, int first = 0);
    /// Multiplies each colour by what `brightness(position, normal)` gives.
    MeshBuilder& Shade(const std::function<float(Vec3, Vec3)>& brightness, int first = 0);
    /// Moves each vertex; normals follow.
    MeshBuilder& Deform(const std::function<Vec3(Vec3)>& move, int first = 0);
    /// Lays the picture over each face along its nearest axis, repeating every `metres`.
    MeshBuilder& ProjectPicture(float metres, int first = 0);

    std::span<MeshVertex> Vertices() { return _vertices; }
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }

    Mesh Build() const;
    /// Builds the mesh and gives `object` a renderer for it.
    MeshRenderer& AddTo(SceneObject& object, Material material = {}, MeshMotion motion = MeshMotion::Rigid) const;

private:
    struct Frame {
        Mat4 points{1};
        glm::mat3 normals{1};
    };

    struct BoneBlend {
        Vec3 from;
        /// Its dot product with an offset from `from` is the second bone's share.
        Vec3 gradient;
    };

    /// A point of a lathe's profile with its normal. Two in one place make a sharp edge.
    struct ProfilePoint {
        Vec2 position;
        Vec2 normal;
    };

    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv = {});
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Joins `rings` rings of `sides` vertices each, which start at `first`.
    void JoinRings(std::uint32_t first, int rings, int sides);
    void Revolve(const std::vector<ProfilePoint>& profile, int sides);
    /// Pushes a frame at `from` whose y axis points at `to`, and gives the distance.
    float PushAlong(Vec3 from, Vec3 to);
    void PushFacing(Vec3 center, Vec3 normal);

    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Frame> _frames{Frame()};
    MeshVertex _brush;
    BoneBlend _blend;
    bool _isFaceted = false;
};
