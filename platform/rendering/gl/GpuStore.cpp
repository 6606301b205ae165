/*
 * Copies meshes, textures and quads into GL objects and binds those copies for drawing. Mesh and
 * texture entries hold a weak reference to their original; once that has expired, DropUnused
 * erases the entry, and its destructor frees the GL objects, which needs the context to be
 * current. Binding a mesh or quads leaves their vertex array bound for the draw that follows, and
 * a texture goes to unit 0.
 */
#include "platform/rendering/gl/GpuStore.h"

#include <GLES3/gl3.h>

namespace {

// Sums the normals of vertices that share a bone and a position rounded to 1/2000 of a unit, then
// gives each of them the sum: x = 0.0101 and x = 0.0102 both fall in cell 20. The number and order
// of the vertices stay the same, so the mesh's own indices still fit.
std::vector<MeshVertex> Welded(const MeshData& mesh) {
    const auto keyOf = [](const MeshVertex& vertex) {
        const glm::i64vec3 cell = glm::round(vertex.position * 2000.0f);
        return ((cell.x * 1000003 + cell.y) * 1000003 + cell.z) * 256 + vertex.bone;
    };
    std::unordered_map<std::int64_t, Vec3> normals;
    for (const MeshVertex& vertex : mesh.vertices) normals[keyOf(vertex)] += vertex.Normal();
    std::vector<MeshVertex> vertices = mesh.vertices;
    for (MeshVertex& vertex : vertices) vertex.SetNormal(normals[keyOf(vertex)]);
    return vertices;
}

// The pointer records the array buffer bound now, so the layout and its buffer must be bound
// first. Normalized bytes reach the shader as fractions, the others as plain values: bone 7
// arrives as 7.0.
void Describe(GLuint location, GLint count, GLenum type, bool isNormalized, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, isNormalized, sizeof(MeshVertex), reinterpret_cast<void*>(offset));
}

} // namespace

GpuStore::Buffers::Buffers() {
    glGenVertexArrays(1, &layout);
    glGenBuffers(2, buffers);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    Describe(0, 3, GL_FLOAT, false, offsetof(MeshVertex, position));
    Describe(1, 2, GL_FLOAT, false, offsetof(MeshVertex, uv));
    Describe(2, 4, GL_BYTE, true, offsetof(MeshVertex, normal));
    Describe(3, 4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, color));
    Describe(4, 4, GL_UNSIGNED_BYTE, false, offsetof(MeshVertex, bone));
}

GpuStore::Buffers::~Buffers() {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(2, buffers);
}

void GpuStore::Buffers::Fill(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
                             unsigned usage) {
    // The index buffer's binding belongs to the layout, so without this the indices would go into
    // another layout's buffer.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

GpuStore::Picture::Picture() {
    glGenTextures(1, &id);
}

GpuStore::Picture::~Picture() {
    glDeleteTextures(1, &id);
}

void GpuStore::Bind(const Mesh& mesh) {
    Buffers& buffers = _meshes[mesh.Data().get()];
    // True for a new entry, and also when the old mesh is gone and a new one has taken its
    // address.
    if (buffers.source.expired()) {
        buffers.source = mesh.Data();
        buffers.Fill(mesh.Data()->vertices, mesh.Data()->indices, GL_STATIC_DRAW);
    }
    glBindVertexArray(buffers.layout);
}

void GpuStore::BindWelded(const Mesh& mesh) {
    Buffers& buffers = _weldedMeshes[mesh.Data().get()];
    if (buffers.source.expired()) {
        buffers.source = mesh.Data();
        buffers.Fill(Welded(*mesh.Data()), mesh.Data()->indices, GL_STATIC_DRAW);
    }
    glBindVertexArray(buffers.layout);
}

void GpuStore::BindQuads(std::span<const MeshVertex> vertices) {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t first = 0; first < vertices.size(); first += 4) {
        for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    _quads.Fill(vertices, indices, GL_STREAM_DRAW);
}

void GpuStore::Bind(const std::shared_ptr<Texture>& texture, bool repeats) {
    Picture& picture = _pictures[texture->Id()];
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.id);
    // Set at each bind, because one texture may repeat on a mesh and be clamped on quads.
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats || texture->repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (picture.version == texture->Version()) return;
    picture.source = texture;
    picture.version = texture->Version();

    // Works on a copy, so the texture keeps its own colours. Red 200 with alpha 128 becomes 200 *
    // 128 / 255 = 100, and alpha stays as it is.
    std::vector<std::uint8_t> bytes = texture->Bytes();
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        for (std::size_t i = pixel; i < pixel + 3; ++i)
            bytes[i] = static_cast<std::uint8_t>(bytes[i] * bytes[pixel + 3] / 255);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bytes.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void GpuStore::DropUnused() {
    const auto isGone = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(_meshes, isGone);
    std::erase_if(_weldedMeshes, isGone);
    std::erase_if(_pictures, isGone);
}
