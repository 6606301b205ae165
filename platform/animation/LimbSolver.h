/// Bends arms and legs so that they reach the hands and feet, which are all that a clip needs to move.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class LimbSolver final : public Component {
public:
    /// Both bones and `end` share a parent. A bone's pivot is its upper joint, and it hangs along its -y.
    struct Limb {
        SceneObject* upper = nullptr;
        SceneObject* lower = nullptr;
        SceneObject* end = nullptr;
        /// A sibling that carries the first joint, or null if the parent does.
        SceneObject* anchor = nullptr;
        /// The first joint, in the anchor's space.
        Vec3 joint{0};
        /// The middle of the limb's range, and where the middle joint points when it reaches that way. They are in the
        /// anchor's space, of length 1 and square to each other. Only reaching the very opposite way fails.
        Vec3 reach{0, -1, 0};
        Vec3 bend{0, 0, 1};
        /// Of each bone. They stretch for an end that is out of reach.
        float boneLength = 0.25f;
        /// 1 if the middle joint is on the bones' +z side, as a knee is; -1 for an elbow.
        float facing = 1;
    };

    std::vector<Limb> limbs;

    void Solve() const;

private:
    void AfterUpdates(float) override { Solve(); }
};
