/*
 * Packs vertex attributes into bytes, seals vertex and index lists with their box into shared
 * data, and bakes placed copies of a mesh into growing lists. NormalMatrix need only get
 * directions right there, since SetNormal rescales what it is given.
 */
#include "platform/rendering/Mesh.h"

void MeshVertex::SetNormal(Vec3 direction) {
    const float length = glm::length(direction);
    if (length <= 0) return;
    for (int axis = 0; axis < 3; ++axis) {
        const float scaled = direction[axis] / length * 127;
        // The cast cuts towards zero, so half a step is added away from zero first: -63.5 becomes
        // -64, and 127.5 still fits as 127.
        normal[axis] = static_cast<std::int8_t>(scaled + (scaled < 0 ? -0.5f : 0.5f));
    }
}

void MeshVertex::SetColor(Color value) {
    const Vec4 channels = glm::clamp(value.ToVector(), 0.0f, 1.0f) * 255.0f + 0.5f;
    for (int i = 0; i < 4; ++i) color[i] = static_cast<std::uint8_t>(channels[i]);
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) {
    // Without indices the handle stays empty. With them there must be a vertex, as the box grows
    // from the first.
    if (indices.empty()) return;
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const MeshVertex& vertex : vertices) bounds.Include(vertex.position);
    _data = std::make_shared<const MeshData>(MeshData{std::move(vertices), std::move(indices), bounds});
}

Mesh Mesh::Cached(const std::string& key, const std::function<Mesh()>& build) {
    static std::unordered_map<std::string, Mesh> meshes;
    if (const auto found = meshes.find(key); found != meshes.end()) return found->second;
    return meshes.emplace(key, build()).first->second;
}

Bounds TransformBounds(const Bounds& bounds, const Mat4& transform) {
    const Vec3 center = transform * Vec4(bounds.Center(), 1), extents = bounds.Extents();
    Vec3 reach(0);
    // A box with extents of 1, turned 45 degrees about y, reaches 1.41 along x and z.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * extents[axis];
    return {center - reach, center + reach};
}

glm::mat3 NormalMatrix(const Mat4& transform) {
    const Vec3 x = transform[0], y = transform[1], z = transform[2];
    // These are the inverse transpose times the determinant, found without dividing. The sign of
    // the determinant is taken out below, or mirroring would turn normals inward.
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    return glm::dot(x, cofactors[0]) < 0 ? -cofactors : cofactors;
}

void AppendTransformed(const MeshData& mesh, const Mat4& transform, std::vector<MeshVertex>& vertices,
                       std::vector<std::uint32_t>& indices) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    if (transform != Mat4(1)) {
        const glm::mat3 normals = NormalMatrix(transform);
        for (MeshVertex& vertex : std::span(vertices).subspan(first)) {
            vertex.position = transform * Vec4(vertex.position, 1);
            vertex.SetNormal(normals * vertex.Normal());
        }
    }
    // Mirroring reverses the winding, so two corners swap: 0, 1, 2 appended after 10 vertices
    // becomes 10, 12, 11.
    const bool isMirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        for (int corner : {0, isMirrored ? 2 : 1, isMirrored ? 1 : 2})
            indices.push_back(first + mesh.indices[i + corner]);
    }
}
