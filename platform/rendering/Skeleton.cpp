#include "platform/rendering/Skeleton.h"

#include "platform/core/Lists.h"

void Skeleton::Bind(const std::vector<SceneObject*>& bones) {
    if (Count(bones) > MaxBones) throw std::length_error(Node().Path() + " has too many bones");
    _bones.assign(bones.begin(), bones.end());
    _inverseRest.clear();
    for (const SceneObject* bone : bones) {
        _inverseRest.push_back(glm::inverse(bone->LocalToWorld()) * Node().LocalToWorld());
    }
}

std::vector<Mat4> Skeleton::Pose() const {
    std::vector<Mat4> pose;
    for (std::size_t i = 0; i < _bones.size(); ++i) {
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
    const Vec3 margin(FleshAroundBones * std::abs(Node().WorldScale().y));
    bounds = {bounds.min - margin, bounds.max + margin};
    for (const MeshRenderer* part : Offered()) {
        if (part->Motion() == MeshMotion::Skinned) continue;
        bounds.Include(part->WorldBounds().min);
        bounds.Include(part->WorldBounds().max);
    }
    return bounds;
}

bool Skeleton::Place(const MeshRenderer& renderer, Part& part) {
    if (renderer.Motion() == MeshMotion::Skinned) return true;
    const auto isRigid = [](const MeshRenderer* other) { return other->Motion() != MeshMotion::Skinned; };
    part.bone = Count(_bones) + static_cast<int>(std::count_if(Offered().begin(), Offered().end(), isRigid));
    return part.bone < MaxBones;
}
