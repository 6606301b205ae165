/// The engine's one list of the colliders that are switched on. It keeps their places current and raises triggers.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics/LayerMask.h"
#include "platform/physics/Volume.h"
#include "platform/scene/SceneObject.h"

class Dynamics;
class PhysicsWorld;
class Rigidbody;
struct SimulatedBody;

/// The squares of the floor plan that a collider's bounds cover, both ends included.
struct GridCells {
    int minX = 0, minZ = 0, maxX = -1, maxZ = -1;

    std::int64_t Count() const {
        return static_cast<std::int64_t>(maxX - minX + 1) * static_cast<std::int64_t>(maxZ - minZ + 1);
    }
    bool operator==(const GridCells&) const = default;
};

/// What the world knows of one collider while it is on.
class PhysicsProxy final : public IPoseWatcher {
public:
    PhysicsProxy(PhysicsWorld& world, Collider& collider, int id);
    PhysicsProxy(const PhysicsProxy&) = delete;
    ~PhysicsProxy() override;

    void PoseWritten() override;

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

    // Where the world files it: in the squares that its bounds cover, or with the few that cover too many of them.
    GridCells cells;
    bool isFiled = false;
    bool isLarge = false;
    /// Its pose has been written since the world last read it.
    bool hasMoved = false;
    /// It has been read since the last step.
    bool isPending = false;
    /// The query that has last looked at it, so that one in several squares is looked at once.
    std::uint32_t lastQuery = 0;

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
    /// After a change of the trigger flag.
    void Reread(Collider& collider);

    LayerMask LayersMet(int layer) const { return _matrix[layer]; }
    void SetLayersMeet(int first, int second, bool meet);

    /// The colliders of those layers whose bounds, as they are now, meet `bounds`, by rising id.
    std::vector<PhysicsProxy*> Near(const Bounds& bounds, LayerMask layers);

private:
    struct TriggerChange {
        bool isEnter;
        int firstId, secondId;
        Ref<Collider> first, second;
    };

    friend class PhysicsProxy;

    void Step(float deltaTime);
    void Classify(PhysicsProxy& proxy);
    void ReadPlace(PhysicsProxy& proxy);
    /// Reads again the places of the colliders whose objects have moved.
    void CatchUp();
    void File(PhysicsProxy& proxy);
    void Unfile(PhysicsProxy& proxy);
    /// Calls `visit` once for each collider of those layers that is filed in a square that `bounds` meets, or with
    /// the large ones, in no order. It must not ask the world anything.
    template <class Visit>
    void ForEachNear(const Bounds& bounds, LayerMask layers, Visit&& visit);
    void UpdatePairs(PhysicsProxy& proxy, std::vector<TriggerChange>& changes);
    bool CanTrigger(const PhysicsProxy& a, const PhysicsProxy& b) const;

    std::array<std::vector<PhysicsProxy*>, 32> _layers;
    std::array<LayerMask, 32> _matrix;
    std::unordered_map<std::int64_t, std::vector<PhysicsProxy*>> _grid;
    std::vector<PhysicsProxy*> _large;
    std::vector<PhysicsProxy*> _moved;
    /// Read since the last step, and so new to the triggers and the dynamics.
    std::vector<PhysicsProxy*> _pending;
    /// Those with a rigid body, which the dynamics look at in every step, by their ids.
    std::vector<PhysicsProxy*> _bodies;
    std::uint32_t _lastQuery = 0;
    int _nextId = 0;
    std::unique_ptr<Dynamics> _dynamics;
};
