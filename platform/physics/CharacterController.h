/// An upright capsule that is moved by hand, slides along walls and climbs low steps. It pushes nothing.
#pragma once

#include "platform/physics/Collider.h"

/// Its object's origin is at its feet. Writing the object's position is a teleport.
class CharacterController final : public CapsuleCollider {
public:
    float stepHeight = 0.2f;
    /// The steepest slope, in degrees, that counts as ground.
    float slopeLimit = 50;
    /// A sphere round the eyes that keeps whatever stands at head height this far from them, so that a camera there
    /// never looks into a thing. Bodies, which move, meet only the capsule. None while the radius is 0.
    float headRadius = 0;
    /// Of the sphere's middle, above the feet.
    float headHeight = 1.6f;

    explicit CharacterController(float radius = 0.3f, float height = 1.75f);

    /// Goes as far as it can. It can always move out of something that has come to overlap it.
    void Move(Vec3 motion);
    /// Puts it at the nearest place, at most `maxDistance` away, where neither the capsule nor the head sphere is in
    /// anything that stands still, on the ground and reached in a straight line through nothing but what it is in
    /// now: for whatever has been put where it stands. False if it was in nothing, or no such place was found.
    bool StepOutOfSolids(float maxDistance);
    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return _isGrounded; }

private:
    bool _isGrounded = false;
};
