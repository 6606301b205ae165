/// The shapes that rays, bodies and trigger volumes meet. Each follows its object's pose, scale, layer and activity.
#pragma once

#include "platform/math/Shapes.h"
#include "platform/scene/Component.h"

class Collider;
class PhysicsProxy;

/// For a component on the same object as a collider. Both objects of a pair are told, in the physics step, if one of
/// the two is a trigger, their layers meet, and one is a body: a `CharacterController`, or a collider with a
/// `Rigidbody` on its object or above. Switching a collider off raises no exit; switching it on raises enter again.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

/// For a component on the same object as a collider: a dynamic body has begun to touch something solid.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;

    virtual void OnCollisionEnter(Collider& other) = 0;
};

/// A collider's form in the world, without its pose.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    /// A sphere's are all its radius; a capsule's are its radius, and half its whole length along `axis`.
    Vec3 halfExtents{0};
    int axis = 1;

    bool operator==(const ColliderShape&) const = default;
};

/// The dimensions are local, and are read when the collider is switched on and whenever its object moves.
class Collider : public Component {
public:
    Vec3 center{0};

    ~Collider() override;

    /// A trigger is passed through. It may be changed at any time.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    virtual ColliderShape WorldShape() const = 0;
    Vec3 WorldCenter() const { return Node().TransformPoint(center); }
    /// Also of a collider that is switched off.
    Bounds WorldBounds() const;

protected:
    Collider();

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenHierarchyChanged() override;

private:
    friend class PhysicsWorld;

    std::unique_ptr<PhysicsProxy> _proxy;
    bool _isTrigger = false;
};

/// `object.Add<BoxCollider>(size, center)`.
class BoxCollider final : public Collider {
public:
    Vec3 size;

    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {});

    ColliderShape WorldShape() const override;
};

class SphereCollider final : public Collider {
public:
    float radius;

    explicit SphereCollider(float radius = 0.5f, Vec3 center = {});

    ColliderShape WorldShape() const override;
};

class CapsuleCollider : public Collider {
public:
    float radius;
    /// From tip to tip.
    float height;
    /// 0 for x, 1 for y and 2 for z.
    int axis = 1;

    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {});

    ColliderShape WorldShape() const override;
};
