#include "platform/animation/LimbSolver.h"

namespace {

void PlaceBone(SceneObject& bone, Vec3 from, Vec3 to, float length, Vec3 hinge, float stretch) {
    const Vec3 up = (from - to) / length;
    bone.SetLocalPosition(from);
    bone.SetLocalRotation(glm::quat_cast(glm::mat3(hinge, up, glm::cross(hinge, up))));
    if (bone.LocalScale().y != stretch) bone.SetLocalScale({1, stretch, 1});
}

} // namespace

void LimbSolver::Solve() const {
    for (const Limb& limb : limbs) {
        Vec3 joint = limb.joint, bend = limb.bend;
        if (limb.anchor) {
            joint = limb.anchor->LocalPosition() + limb.anchor->LocalRotation() * joint;
            bend = limb.anchor->LocalRotation() * bend;
        }
        const Vec3 end = limb.end->LocalPosition();
        const float half = glm::distance(joint, end) / 2;
        const Vec3 across = glm::cross(bend, end - joint);
        if (glm::dot(across, across) < 1e-8f) continue;

        const Vec3 hinge = glm::normalize(across);
        const Vec3 outwards = glm::cross((end - joint) / (2 * half), hinge);
        const float length = std::max(limb.boneLength, half);
        const Vec3 middle = (joint + end) / 2.0f + outwards * std::sqrt(length * length - half * half);
        PlaceBone(*limb.upper, joint, middle, length, hinge * limb.facing, length / limb.boneLength);
        PlaceBone(*limb.lower, middle, end, length, hinge * limb.facing, length / limb.boneLength);
    }
}
