/// Makes its object a body: kinematic, when it goes wherever the object is put, or dynamic, when physics moves it.
#pragma once

#include "platform/core/NamedEnum.h"
#include "platform/scene/Component.h"

NAMED_ENUM(ForceMode, Force, Impulse, VelocityChange, Acceleration);

/// A dynamic body's shape is the first collider on its own object; while that is off the body stands still.
/// Writing a dynamic body's pose, or its parent's, puts it there.
class Rigidbody final : public Component {
public:
    float mass = 1;
    float friction = 0.7f;
    float bounciness = 0.1f;
    /// The share of the speed and of the spin that is lost in a second.
    float drag = 0.05f;
    float angularDrag = 0.6f;
    bool useGravity = true;

    explicit Rigidbody(bool isKinematic = false) : _isKinematic(isKinematic) {}

    bool IsKinematic() const { return _isKinematic; }
    /// Becoming kinematic stops the body.
    void SetKinematic(bool isKinematic);

    Vec3 Velocity() const { return _velocity; }
    /// Radians a second about each world axis.
    Vec3 AngularVelocity() const { return _angularVelocity; }
    // A kinematic body ignores these three.
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 radiansPerSecond);
    /// A force or an acceleration acts for one physics step.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

protected:
    void WhenCreated() override;

private:
    bool _isKinematic;
    Vec3 _velocity{0};
    Vec3 _angularVelocity{0};
};
