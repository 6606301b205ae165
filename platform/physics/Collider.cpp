/*
 * Ties colliders to the physics world and works out their world shapes. Enabling adds a collider,
 * and disabling takes it out by destroying its proxy. Shapes are computed from the object's
 * current scale on each call and are not stored here.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

// Defined here because destroying the `unique_ptr` needs the complete `PhysicsProxy`, which the
// header only declares.
Collider::Collider() = default;
Collider::~Collider() = default;

Bounds Collider::WorldBounds() const {
    return Volume::Of(*this).WorldBounds();
}

void Collider::SetTrigger(bool isTrigger) {
    // The new value is stored first, so the world rereads the changed one. Without a proxy there
    // is nothing to update.
    if (std::exchange(_isTrigger, isTrigger) != isTrigger && _proxy) PhysicsWorld::Get().Reread(*this);
}

void Collider::WhenEnabled() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::WhenDisabled() {
    _proxy.reset();
}

void Collider::WhenHierarchyChanged() {
    PhysicsWorld::Get().Reclassify(*this);
}

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : size(size) {
    this->center = center;
}

ColliderShape BoxCollider::WorldShape() const {
    return {ColliderShape::Kind::Box, glm::abs(size * Node().WorldScale()) / 2.0f};
}

SphereCollider::SphereCollider(float radius, Vec3 center) : radius(radius) {
    this->center = center;
}

ColliderShape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Node().WorldScale());
    // The largest scale applies to all axes, as the shape must stay a sphere.
    return {ColliderShape::Kind::Sphere, Vec3(radius * std::max({scale.x, scale.y, scale.z}))};
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center) : radius(radius), height(height) {
    this->center = center;
}

ColliderShape CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Node().WorldScale());
    Vec3 halfExtents(radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]));
    // Half the length never falls below the radius. Radius 0.5 and height 2 under a scale of (3,
    // 1, 1) give 1.5 and 1, so the capsule becomes a sphere of 1.5.
    halfExtents[axis] = std::max(halfExtents[axis], height * scale[axis] / 2);
    return {ColliderShape::Kind::Capsule, halfExtents, axis};
}
