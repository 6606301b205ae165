/// Everything that one camera sees this frame, culled and sorted. Making it needs no GL.
#pragma once

#include <memory>
#include <vector>

#include "platform/pictures/Texture.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/Mesh.h"
#include "platform/rendering/Visibility.h"

class Camera;
class MeshGroup;
class MeshRenderer;
class Outline;
class SceneObject;

/// One draw call.
struct DrawItem {
    Mesh mesh;
    Material material;
    Mat4 transform{1};
    /// The bones of a skinned mesh, which stand in for `transform`.
    std::vector<Mat4> pose;
    /// A part of the mesh; all of it when `triangleCount` is 0.
    int firstTriangle = 0, triangleCount = 0;
    float distance = 0;
};

/// Unlit quads that share a picture.
struct QuadBatch {
    /// Null for the particle shapes.
    std::shared_ptr<Texture> texture;
    /// Four for each quad.
    std::vector<MeshVertex> vertices;
    float distance = 0;
};

struct OutlinedItems {
    const Outline* outline;
    std::vector<DrawItem> items;
};

class DrawList {
public:
    struct Layer {
        /// Near to far.
        std::vector<DrawItem> opaque;
        /// Far to near, as are the quads.
        std::vector<DrawItem> transparent;
        std::vector<QuadBatch> quads;
    };

    explicit DrawList(const Camera& camera);

    bool SeesSky() const { return _visibility.SeesSky(); }

    Layer world, firstPerson;
    QuadBatch shadows;
    std::vector<OutlinedItems> outlines;

private:
    bool IsShown(const SceneObject& object) const;
    void AddMeshes();
    void AddAlone(const MeshRenderer& renderer);
    void AddGroup(MeshGroup& group);
    void AddOutline(const Outline& outline);
    void AddShadows();
    void AddParticles();
    void AddSprites();
    void AddQuads(QuadBatch quads, const SceneObject& source);
    float DistanceTo(const Bounds& bounds) const;

    const Camera& _camera;
    Visibility _visibility;
};
