/*
 * Poses two-bone limbs from their ends alone. Solve finds the middle joint on the plane that
 * halves the line from first joint to end, and PlaceBone lays one bone along each side of the
 * resulting triangle. It runs after the updates, so it sees where the frame's motion left the
 * ends.
 */
#include "platform/animation/LimbSolver.h"

namespace {

void PlaceBone(SceneObject& bone, Vec3 from, Vec3 to, float length, Vec3 hinge, float stretch) {
    // Of length 1 only because Solve places the middle joint exactly `length` from both ends.
    const Vec3 up = (from - to) / length;
    bone.SetLocalPosition(from);
    bone.SetLocalRotation(glm::quat_cast(glm::mat3(hinge, up, glm::cross(hinge, up))));
    if (bone.LocalScale().y != stretch) bone.SetLocalScale({1, stretch, 1});
}

} // namespace

void LimbSolver::Solve() const {
    for (const Limb& limb : limbs) {
        Vec3 joint = limb.joint, reach = limb.reach, bend = limb.bend;
        if (limb.anchor) {
            const glm::mat3 turn = glm::mat3_cast(limb.anchor->LocalRotation());
            joint = limb.anchor->LocalPosition() + turn * joint;
            reach = turn * reach;
            bend = turn * bend;
        }
        const Vec3 end = limb.end->LocalPosition();
        const float half = glm::distance(joint, end) / 2;
        const Vec3 along = (end - joint) / std::max(2 * half, 1e-4f);
        const float closeness = 1 + glm::dot(reach, along);
        // A limb with no usable direction keeps its last pose, which avoids dividing by almost
        // nothing below.
        if (half < 1e-3f || closeness < 1e-3f) continue;

        // The bend is carried along the shortest arc from the middle of the range, so it never flips.
        const Vec3 outwards = bend - (reach + along) * (glm::dot(bend, along) / closeness);
        const Vec3 hinge = glm::cross(outwards, along);
        // With bones of 0.25, an end 0.4 away gives half 0.2 and an offset of 0.15; at 0.6 the
        // offset is 0 and the bones stretch by 1.2.
        const float length = std::max(limb.boneLength, half);
        const Vec3 middle = (joint + end) / 2.0f + outwards * std::sqrt(length * length - half * half);
        PlaceBone(*limb.upper, joint, middle, length, hinge * limb.facing, length / limb.boneLength);
        PlaceBone(*limb.lower, middle, end, length, hinge * limb.facing, length / limb.boneLength);
    }
}
