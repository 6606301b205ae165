/// The middle of a person's head, which the player's eyes keep out of in every pose: a head leans out over the body
/// as he bends, gets up or swings, and a body that sits or lies lets others pass.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

class MeshRenderer;

class HeadRoom final : public Component {
public:
    /// In metres from the middle, the least, and all of it for a head that is not drawn on bones of its own: the head,
    /// the camera's near plane on the widest screen, and what the head leans in a frame.
    float radius = 0.42f;
    /// In metres beyond the farthest of what is drawn on the head: the camera's near plane on the widest screen, and
    /// what the head leans in a frame.
    float clearance = 0.1f;
    /// The person it belongs to, whose place bounds where the head can be; without one the head's own is worked out.
    Ref<SceneObject> body;

    /// Those switched on, in the order they were.
    static const std::vector<Ref<HeadRoom>>& Kept();

    /// How far the eyes keep from the middle: past the hair, the hat or whatever else is drawn on the head now.
    float Radius() const;

    /// False when the middle of the head is surely `distance` or further from `point`. It asks only where the body
    /// is, not the pose of every bone in between, which the clips write anew in each frame.
    bool MayBeWithin(Vec3 point, float distance) const;

private:
    /// The parts of the figure that move with the head, each with how far it reaches from the middle.
    void FindParts() const;

    mutable std::vector<std::pair<Ref<MeshRenderer>, float>> _parts;
    mutable bool _isKnown = false;

    void WhenEnabled() override;
    void WhenDisabled() override;
};
