/// The bones of a figure. All of its visible parts, skinned or hung on a bone, cost one draw call together.
#pragma once

#include <vector>

#include "platform/rendering/MeshGroup.h"

/// Put it on an object above the bones and the parts. Model skinned parts in that object's space, around the bones
/// as they stand at `Bind`. Parts are switched, and given materials, like any other renderer.
class Skeleton final : public MeshGroup {
public:
    /// Bones and visible rigid parts together; further rigid parts are drawn by themselves.
    static constexpr int MaxBones = 72;

    /// `MeshBuilder::Bone(i)` means `bones[i]`. Their present pose becomes the rest pose.
    void Bind(const std::vector<SceneObject*>& bones);

    /// The index that `MeshBuilder::Bone` gives the bone, or -1 when it is none of them.
    int IndexOf(const SceneObject& bone) const;
    /// From the space that skinned parts are modelled in to the bone's own, as it stood at `Bind`.
    const Mat4& RestToBone(int index) const { return _inverseRest.at(index); }
    /// From the rest pose to the world, for the bones and then for this frame's rigid parts.
    std::vector<Mat4> Pose() const;
    /// Generous enough for any pose.
    Bounds WorldBounds() const;
    /// `Merged`, with fewer triangles the further away it is seen from. The surface moves by about a pixel.
    const Mesh& MeshSeenFrom(float distance);

protected:
    bool Place(const MeshRenderer& renderer, Part& part) override;

private:
    std::vector<Ref<SceneObject>> _bones;
    std::vector<Mat4> _inverseRest;
    /// By level of detail, each made from `_coarsenedMesh` when it is first needed.
    std::vector<Mesh> _coarseMeshes;
    Mesh _coarsenedMesh;
};
