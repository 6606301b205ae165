/// Triangles with vertex colours. A cheap handle to data that never changes; `MeshBuilder` makes one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Shapes.h"

/// Laid out as the shaders read it.
struct MeshVertex {
    Vec3 position;
    Vec2 uv;
    std::int8_t normal[3] = {0, 127, 0};
    /// 127 where the material's colour applies, 0 where the vertex keeps its own.
    std::int8_t tint = 127;
    /// sRGB and alpha.
    std::uint8_t color[4] = {255, 255, 255, 255};
    std::uint8_t bone = 0;
    std::uint8_t secondBone = 0;
    std::uint8_t secondWeight = 0;
    /// 255 ignores the light.
    std::uint8_t glow = 0;

    Vec3 Normal() const { return Vec3(normal[0], normal[1], normal[2]) / 127.0f; }
    /// Of any length.
    void SetNormal(Vec3 direction);
    Color GetColor() const { return {color[0] / 255.0f, color[1] / 255.0f, color[2] / 255.0f, color[3] / 255.0f}; }
    void SetColor(Color value);
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    /// Clockwise seen from the front.
    std::vector<std::uint32_t> indices;
    Bounds bounds;
};

class Mesh {
public:
    Mesh() = default;
    /// Works out the bounds.
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    /// Runs `build` only the first time that the program asks for `key`. For templates and repeated props.
    static Mesh Cached(const std::string& key, const std::function<Mesh()>& build);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Mesh&) const = default;

    const std::shared_ptr<const MeshData>& Data() const { return _data; }
    Bounds LocalBounds() const { return _data ? _data->bounds : Bounds(); }
    int TriangleCount() const { return _data ? static_cast<int>(_data->indices.size() / 3) : 0; }

private:
    std::shared_ptr<const MeshData> _data;
};

/// The axis-aligned box around a transformed one.
Bounds TransformBounds(const Bounds& bounds, const Mat4& transform);
/// Turns normals as `transform` turns a surface, without keeping their length. It bears a scale of 0.
glm::mat3 NormalMatrix(const Mat4& transform);
void AppendTransformed(const MeshData& mesh, const Mat4& transform, std::vector<MeshVertex>& vertices,
                       std::vector<std::uint32_t>& indices);
