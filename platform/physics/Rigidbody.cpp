/*
 * Holds a body's velocities and turns forces into changes of velocity, which a kinematic body
 * refuses, so its own stay 0.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"

void Rigidbody::WhenCreated() {
    for (Collider* collider : Node().FindAllInChildren<Collider>()) PhysicsWorld::Get().Reclassify(*collider);
}

void Rigidbody::SetKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    if (isKinematic) _velocity = _angularVelocity = Vec3(0);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!_isKinematic) _velocity = velocity;
}

void Rigidbody::SetAngularVelocity(Vec3 radiansPerSecond) {
    if (!_isKinematic) _angularVelocity = radiansPerSecond;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // With a mass of 2, a Force of 10 over a step of 0.02 adds 10 / 2 * 0.02 = 0.1; VelocityChange
    // skips both lines.
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) force /= mass;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) force *= Time::PhysicsStep;
    SetVelocity(_velocity + force);
}
