/*
 * Gathers shapes into one list of vertices and one of indices. `AddVertex` stamps the brush on
 * each corner and carries it into mesh space by the top frame of the transform stack;
 * `AddTriangle` then drops faces without area and turns the rest to agree with their normals.
 * Brush calls affect only what is added afterwards, whereas `Shade`, `Deform` and `ProjectPicture`
 * rework vertices already in the list. Each `Push` needs its `Pop`. `Build` leaves the builder
 * unchanged, so it can be added to and built again.
 */
#include "platform/modelling/MeshBuilder.h"

namespace {

std::uint8_t ToByte(float value) {
    // Clamped first, since converting a float outside the byte's range is undefined. Adding a half
    // rounds to the nearest: 0.5 gives 128.
    return static_cast<std::uint8_t>(Math::Clamp01(value) * 255 + 0.5f);
}

} // namespace

MeshBuilder& MeshBuilder::Paint(Color color) {
    _brush.SetColor(color);
    _brush.glow = 0;
    return *this;
}

MeshBuilder& MeshBuilder::Glow(Color color, float amount) {
    Paint(color);
    // Has to follow `Paint`, which sets the glow to 0.
    _brush.glow = ToByte(amount);
    return *this;
}

MeshBuilder& MeshBuilder::Tinted(bool isTinted) {
    _brush.tint = isTinted ? 127 : 0;
    return *this;
}

MeshBuilder& MeshBuilder::Faceted(bool isFaceted) {
    _isFaceted = isFaceted;
    return *this;
}

MeshBuilder& MeshBuilder::Bone(int index) {
    // Indices are held in a byte, so they must be within 0..255. With the same bone in both
    // places, the blend is cleared as well.
    _brush.bone = _brush.secondBone = static_cast<std::uint8_t>(index);
    _blend = {};
    return *this;
}

MeshBuilder& MeshBuilder::Bones(int first, int second, Vec3 from, Vec3 to) {
    _brush.bone = static_cast<std::uint8_t>(first);
    _brush.secondBone = static_cast<std::uint8_t>(second);
    // The points are read in the present frame and kept in mesh space, so a later `Push` or `Pop`
    // does not move the blend.
    const Mat4& frame = _frames.back().points;
    const Vec3 span = frame * Vec4(to - from, 0);
    // Dividing by the squared length makes the share 0 at `from` and 1 at `to`. With a span of {0,
    // 2, 0} the gradient is {0, 0.5, 0}, and a vertex 1 above `from` gets 0.5. The lower limit
    // keeps coinciding points from dividing by zero.
    _blend = {frame * Vec4(from, 1), span / std::max(glm::dot(span, span), 1e-8f)};
    return *this;
}

MeshBuilder& MeshBuilder::Push(Vec3 position, Vec3 eulerAngles, Vec3 scale) {
    return Push(Math::Compose(position, Math::Euler(eulerAngles), scale));
}

MeshBuilder& MeshBuilder::Push(const Mat4& transform) {
    // The new transform acts first and the enclosing frames after it, so nested positions are
    // relative to their parent.
    const Mat4 points = _frames.back().points * transform;
    _frames.push_back({points, NormalMatrix(points)});
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    // The first frame has to stay, because `AddVertex` reads the top of the stack without
    // checking.
    if (_frames.size() == 1) throw std::logic_error("MeshBuilder: Pop without Push");
    _frames.pop_back();
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 eulerAngles, const Shapes& shapes) {
    Push(position, eulerAngles);
    // `shapes` must leave the stack as it found it, since the `Pop` below takes off whichever
    // frame is on top.
    shapes();
    return Pop();
}

MeshBuilder& MeshBuilder::MirrorX(const Shapes& shapes) {
    shapes();
    // A negative scale reverses the winding of the copy, which `AddTriangle` puts right from the
    // normals.
    Push({}, {}, {-1, 1, 1});
    shapes();
    return Pop();
}

MeshBuilder& MeshBuilder::MirrorZ(const Shapes& shapes) {
    shapes();
    Push({}, {}, {1, 1, -1});
    shapes();
    return Pop();
}

MeshBuilder& MeshBuilder::MirrorXZ(const Shapes& shapes) {
    return MirrorZ([&] { MirrorX(shapes); });
}

MeshBuilder& MeshBuilder::Around(int count, const Shapes& shapes, Vec3 axis) {
    for (int i = 0; i < count; ++i) {
        // Four copies stand at 0, 90, 180 and 270 degrees; 360 is left out because it would repeat
        // the first.
        Push(glm::mat4_cast(Math::AngleAxis(360.0f * i / count, axis)));
        shapes();
        Pop();
    }
    return *this;
}

MeshBuilder& MeshBuilder::Row(int count, Vec3 step, const Shapes& shapes) {
    for (int i = 0; i < count; ++i) At(step * static_cast<float>(i), shapes);
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
    if (!mesh) return *this;
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    AppendTransformed(*mesh.Data(), _frames.back().points, _vertices, _indices);
    // An untinted brush switches the tint off for the added vertices; a tinted one leaves them
    // what they had.
    for (std::size_t i = first; i < _vertices.size() && _brush.tint == 0; ++i) _vertices[i].tint = 0;
    return *this;
}

MeshBuilder& MeshBuilder::ShadeNearFloor(float height, float strength, int first) {
    // With the defaults a vertex at y = 0.25 is multiplied by 1 - 0.25 * 0.5 = 0.875. Below the
    // floor it gets no darker than at 0.
    return Shade([=](Vec3 position, Vec3) { return 1 - strength * Math::Clamp01(1 - position.y / height); }, first);
}

MeshBuilder& MeshBuilder::Shade(const std::function<float(Vec3, Vec3)>& brightness, int first) {
    for (MeshVertex& vertex : Vertices().subspan(first)) {
        // Vertices at full glow keep their colour; those with a partial glow are still shaded.
        if (vertex.glow < 255) vertex.SetColor(vertex.GetColor().Shaded(brightness(vertex.position, vertex.Normal())));
    }
    return *this;
}

// `move` is called four times for each vertex, so it should be smooth and free of side effects.
// Triangles are not turned again here, so it must not mirror the shape.
MeshBuilder& MeshBuilder::Deform(const std::function<Vec3(Vec3)>& move, int first) {
    constexpr float Step = 1e-3f;
    for (MeshVertex& vertex : Vertices().subspan(first)) {
        const Vec3 moved = move(vertex.position);
        Mat4 slope(1);
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 beside = vertex.position;
            beside[axis] += Step;
            // Each column estimates how the shape stretches along one axis. All three are sampled
            // before the position is overwritten, and from them the normal is turned.
            slope[axis] = Vec4((move(beside) - moved) / Step, 0);
        }
        vertex.position = moved;
        vertex.SetNormal(NormalMatrix(slope) * vertex.Normal());
    }
    return *this;
}

MeshBuilder& MeshBuilder::ProjectPicture(float metres, int first) {
    for (MeshVertex& vertex : Vertices().subspan(first)) {
        const Vec3 facing = glm::abs(vertex.Normal());
        const Vec3 p = vertex.position / metres;
        // Faces that look mostly up or down take x and z, and so do ties with y. With `metres` at
        // 2, a point at x = 3 gets u = 1.5, halfway through the second repeat.
        if (facing.y >= facing.x && facing.y >= facing.z) {
            vertex.uv = {p.x, p.z};
        } else {
            vertex.uv = {facing.x > facing.z ? p.z : p.x, p.y};
        }
    }
    return *this;
}

Mesh MeshBuilder::Build() const {
    return Mesh(_vertices, _indices);
}

MeshRenderer& MeshBuilder::AddTo(SceneObject& object, Material material, MeshMotion motion) const {
    return object.Add<MeshRenderer>(Build(), std::move(material), motion);
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    MeshVertex vertex = _brush;
    vertex.position = _frames.back().points * Vec4(position, 1);
    vertex.SetNormal(_frames.back().normals * normal);
    vertex.uv = uv;
    // Uses the transformed position, because the blend is kept in mesh space too.
    vertex.secondWeight = ToByte(glm::dot(vertex.position - _blend.from, _blend.gradient));
    _vertices.push_back(vertex);
    return static_cast<std::uint32_t>(_vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 origin = _vertices[a].position;
    Vec3 face = glm::cross(_vertices[b].position - origin, _vertices[c].position - origin);
    // The cross product is twice the triangle's area. Shapes count on this test to remove what
    // collapses where a ring shrinks to a point or two rings coincide.
    if (glm::dot(face, face) < 1e-16f) return;
    // The corners' normals say which side is outside. If the face points against their sum,
    // swapping two corners turns it round.
    if (glm::dot(face, _vertices[a].Normal() + _vertices[b].Normal() + _vertices[c].Normal()) < 0) {
        std::swap(b, c);
        face = -face;
    }
    for (std::uint32_t corner : {a, b, c}) {
        if (_isFaceted) {
            // Each corner gets a vertex of its own, as one shared with a neighbour could not hold
            // both face normals. It is copied out first because `push_back` may move the list.
            MeshVertex own = _vertices[corner];
            own.SetNormal(face);
            corner = static_cast<std::uint32_t>(_vertices.size());
            _vertices.push_back(own);
        }
        _indices.push_back(corner);
    }
}

void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // The corners must go round the edge in order. If two neighbours coincide, one triangle is
    // dropped and the other fills the shape.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshBuilder::JoinRings(std::uint32_t first, int rings, int sides) {
    for (int ring = 0; ring + 1 < rings; ++ring) {
        const std::uint32_t lower = first + ring * sides, upper = lower + sides;
        for (int side = 0; side < sides; ++side) {
            // The last side joins back to the first, so a ring needs no repeated vertex to close.
            const int next = (side + 1) % sides;
            AddQuad(lower + side, lower + next, upper + next, upper + side);
        }
    }
}

float MeshBuilder::PushAlong(Vec3 from, Vec3 to) {
    const float length = glm::distance(from, to);
    const Quat turn = length > 0 ? Math::FromToRotation(Math::Up, (to - from) / length) : Quat();
    Push(Math::Compose(from, turn, Vec3(1)));
    return length;
}

void MeshBuilder::PushFacing(Vec3 center, Vec3 normal) {
    // `normal` must not be zero. The frame's z points away from the viewer, so a flat shape drawn
    // in it faces along -z.
    const Vec3 away = -glm::normalize(normal);
    Push(
        Math::Compose(center, Math::LookRotation(away, std::abs(away.y) > 0.999f ? Math::Forward : Math::Up), Vec3(1)));
}
