/// Keeps a copy of each mesh and texture on the GPU, from its first use until the original is gone.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "platform/pictures/Texture.h"
#include "platform/rendering/Mesh.h"

class GpuStore {
public:
    GpuStore() = default;
    GpuStore(const GpuStore&) = delete;

    void Bind(const Mesh& mesh);
    /// The mesh with one normal for each corner, so that it can be puffed up without tearing.
    void BindWelded(const Mesh& mesh);
    /// For one draw: four vertices make two triangles.
    void BindQuads(std::span<const MeshVertex> vertices);
    /// With its colours multiplied by alpha.
    void Bind(const std::shared_ptr<Texture>& texture, bool repeats);

    void DropUnused();

private:
    struct Buffers {
        Buffers();
        Buffers(const Buffers&) = delete;
        ~Buffers();

        void Fill(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices, unsigned usage);

        std::weak_ptr<const MeshData> source;
        unsigned layout = 0;
        unsigned buffers[2] = {};
    };

    struct Picture {
        Picture();
        Picture(const Picture&) = delete;
        ~Picture();

        std::weak_ptr<Texture> source;
        std::uint32_t version = 0;
        unsigned id = 0;
    };

    std::unordered_map<const MeshData*, Buffers> _meshes, _weldedMeshes;
    std::unordered_map<std::uint64_t, Picture> _pictures;
    Buffers _quads;
};
