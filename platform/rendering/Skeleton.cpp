/*
 * Poses a figure through one list of matrices and picks a coarser mesh as it gets further away.
 * The list holds the bones first, then the rigid parts in the order they were offered. Place hands
 * out indices by that order and Pose must follow it, or parts would hang on the wrong matrix.
 */
#include "platform/rendering/Skeleton.h"

#include "platform/core/Lists.h"
#include "platform/rendering/Coarsening.h"

namespace {

struct DetailLevel {
    float fromDistance, tolerance;
};

// Must stay sorted by distance, since the level is a count of those reached: at 10, two are
// reached, which picks index 1 and a tolerance of 0.014.
constexpr DetailLevel DetailLevels[] = {{5, 0.007f}, {8, 0.014f}, {12, 0.024f}, {17, 0.036f}};

} // namespace

void Skeleton::Bind(const std::vector<SceneObject*>& bones) {
    if (Count(bones) > MaxBones) throw std::length_error(Node().Path() + " has too many bones");
    _bones.assign(bones.begin(), bones.end());
    _inverseRest.clear();
    for (const SceneObject* bone : bones) {
        // In the rest pose the bone's matrix cancels out in Pose and leaves the figure's own.
        _inverseRest.push_back(glm::inverse(bone->LocalToWorld()) * Node().LocalToWorld());
    }
}

int Skeleton::IndexOf(const SceneObject& bone) const {
    const auto found = std::ranges::find(_bones, &bone, [](const Ref<SceneObject>& each) { return each.Get(); });
    return found == _bones.end() ? -1 : static_cast<int>(found - _bones.begin());
}

std::vector<Mat4> Skeleton::Pose() const {
    std::vector<Mat4> pose;
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        // A bone that is gone still takes its slot, so later indices hold. The zero matrix
        // collapses its vertices.
        pose.push_back(_bones[i] ? _bones[i]->LocalToWorld() * _inverseRest[i] : Mat4(0));
    }
    for (const MeshRenderer* part : Offered()) {
        if (part->Motion() != MeshMotion::Skinned) pose.push_back(part->Node().LocalToWorld());
    }
    return pose;
}

Bounds Skeleton::WorldBounds() const {
    constexpr float FleshAroundBones = 0.5f;
    const Vec3 start = !_bones.empty() && _bones.front() ? _bones.front()->Position() : Node().Position();
    Bounds bounds{start, start};
    for (const SceneObject* bone : _bones) {
        if (bone) bounds.Include(bone->Position());
    }
    // The absolute value keeps a mirrored figure from shrinking its box.
    const Vec3 margin(FleshAroundBones * std::abs(Node().WorldScale().y));
    bounds = {bounds.min - margin, bounds.max + margin};
    for (const MeshRenderer* part : Offered()) {
        if (part->Motion() == MeshMotion::Skinned) continue;
        bounds.Include(part->WorldBounds().min);
        bounds.Include(part->WorldBounds().max);
    }
    return bounds;
}

const Mesh& Skeleton::MeshSeenFrom(float distance) {
    const Mesh& merged = Merged();
    const auto isReached = [&](const DetailLevel& level) { return distance >= level.fromDistance; };
    const auto level = std::ranges::count_if(DetailLevels, isReached) - 1;
    if (level < 0) return merged;
    // The first far call with a new mesh only records it and drops the coarse ones made from the
    // old mesh. The next call with the same mesh coarsens it.
    if (std::exchange(_coarsenedMesh, merged) != merged) {
        // Not worth coarsening until it has stopped changing, as it does in every frame of a flash.
        _coarseMeshes.clear();
        return merged;
    }
    _coarseMeshes.resize(std::size(DetailLevels));
    Mesh& coarse = _coarseMeshes[level];
    if (!coarse) coarse = Coarsened(merged, DetailLevels[level].tolerance);
    return coarse;
}

bool Skeleton::Place(const MeshRenderer& renderer, Part& part) {
    if (renderer.Motion() == MeshMotion::Skinned) return true;
    const auto isRigid = [](const MeshRenderer* other) { return other->Motion() != MeshMotion::Skinned; };
    // The next free slot: 20 bones and 3 rigid parts give 23.
    part.bone = Count(_bones) + static_cast<int>(std::count_if(Offered().begin(), Offered().end(), isRigid));
    return part.bone < MaxBones;
}
