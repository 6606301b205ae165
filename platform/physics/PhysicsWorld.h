/// The engine's one list of the colliders that are switched on. It keeps their places current and raises triggers.
#pragma once

#include <array>
#include <vector>

#include "platform/physics/LayerMask.h"
#include "platform/physics/Volume.h"

class Dynamics;
class PhysicsWorld;
class Rigidbody;
struct SimulatedBody;

/// What the world knows of one collider while it is on.
class PhysicsProxy {
public:
    PhysicsProxy(PhysicsWorld& world, Collider& collider, int id);
    PhysicsProxy(const PhysicsProxy&) = delete;
    ~PhysicsProxy();

    Bounds bounds;
    Volume volume;
    Collider& collider;
    SceneObject& node;
    /// Rises in the order of switching on. Whatever needs an order goes by it.
    const int id;
    std::uint32_t poseVersion = 0;
    int layer = 0;
    bool isTrigger = false;
    /// Whether it sets off triggers that are no bodies themselves.
    bool isBody = false;
    /// The rigid body that it is the shape of.
    Ref<Rigidbody> rigidbody;

    // Whether it has changed since the triggers, and the dynamics, last looked at it.
    bool isNewToTriggers = true;
    bool isNewToDynamics = true;
    /// The other halves of its trigger pairs.
    std::vector<PhysicsProxy*> touching;
    /// Owned by the dynamics.
    SimulatedBody* simulated = nullptr;

private:
    PhysicsWorld& _world;
};

class PhysicsWorld final : public Object {
public:
    static PhysicsWorld& Get();

    PhysicsWorld();
    ~PhysicsWorld() override;

    void Add(Collider& collider);
    /// Raises no exit.
    void Remove(PhysicsProxy& proxy);
    /// After a change of layer or parent, or a new rigid body.
    void Reclassify(Collider& collider);

    LayerMask LayersMet(int layer) const { return _matrix[layer]; }
    void SetLayersMeet(int first, int second, bool meet);

    /// The colliders of those layers whose bounds, as they are now, meet `bounds`, by rising id.
    std::vector<PhysicsProxy*> Near(const Bounds& bounds, LayerMask layers);
    /// Reads the collider's place again if its object has moved.
    static void Refresh(PhysicsProxy& proxy);

private:
    struct TriggerChange {
        bool isEnter;
        int firstId, secondId;
        Ref<Collider> first, second;
    };

    void Step(float deltaTime);
    void Classify(PhysicsProxy& proxy);
    void UpdatePairs(PhysicsProxy& proxy, std::vector<TriggerChange>& changes);
    bool CanTrigger(const PhysicsProxy& a, const PhysicsProxy& b) const;

    std::array<std::vector<PhysicsProxy*>, 32> _layers;
    std::array<LayerMask, 32> _matrix;
    int _nextId = 0;
    std::unique_ptr<Dynamics> _dynamics;
};
