#include "platform/physics/PhysicsWorld.h"

#include <tuple>

#include "platform/core/Engine.h"
#include "platform/core/Lists.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Dynamics.h"
#include "platform/physics/Rigidbody.h"

namespace {

/// Tells the listeners on each collider's object of the other collider.
template <class Listener>
void TellBoth(Collider& first, Collider& second, void (Listener::*method)(Collider&)) {
    for (auto [own, other] : {std::pair(&first, &second), std::pair(&second, &first)}) {
        for (Listener* listener : own->Node().template FindAll<Listener>()) {
            Engine::Guard([&, other = other] { (listener->*method)(*other); });
        }
    }
}

bool Overlap(const PhysicsProxy& a, const PhysicsProxy& b) {
    return a.bounds.Intersects(b.bounds) && a.volume.Overlaps(b.volume);
}

void ReadPlace(PhysicsProxy& proxy) {
    proxy.volume = Volume::Of(proxy.collider);
    proxy.bounds = proxy.volume.WorldBounds();
    proxy.poseVersion = proxy.node.PoseVersion();
    proxy.isTrigger = proxy.collider.isTrigger;
    proxy.isNewToTriggers = proxy.isNewToDynamics = true;
}

} // namespace

PhysicsProxy::PhysicsProxy(PhysicsWorld& world, Collider& collider, int id)
    : collider(collider), node(collider.Node()), id(id), _world(world) {}

PhysicsProxy::~PhysicsProxy() {
    _world.Remove(*this);
}

PhysicsWorld& PhysicsWorld::Get() {
    return Engine::Get<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : _dynamics(std::make_unique<Dynamics>()) {
    _matrix.fill(LayerMask::Everything());
    Engine::On(FramePhase::Physics) += {this, &PhysicsWorld::Step};
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    collider._proxy = std::make_unique<PhysicsProxy>(*this, collider, _nextId++);
    Classify(*collider._proxy);
}

void PhysicsWorld::Remove(PhysicsProxy& proxy) {
    RemoveFirst(_layers[proxy.layer], &proxy);
    for (PhysicsProxy* other : proxy.touching) RemoveFirst(other->touching, &proxy);
    _dynamics->Remove(proxy);
}

void PhysicsWorld::Reclassify(Collider& collider) {
    if (!collider._proxy) return;
    RemoveFirst(_layers[collider._proxy->layer], collider._proxy.get());
    Classify(*collider._proxy);
}

void PhysicsWorld::Classify(PhysicsProxy& proxy) {
    proxy.layer = proxy.node.Layer();
    proxy.isBody = proxy.node.FindInParents<Rigidbody>() || dynamic_cast<CharacterController*>(&proxy.collider);
    proxy.rigidbody = proxy.node.Find<Collider>() == &proxy.collider ? proxy.node.Find<Rigidbody>() : nullptr;
    ReadPlace(proxy);
    _layers[proxy.layer].push_back(&proxy);
}

void PhysicsWorld::SetLayersMeet(int first, int second, bool meet) {
    if (_matrix.at(first).Contains(second) == meet) return;
    _matrix.at(first).bits ^= 1u << second;
    if (first != second) _matrix.at(second).bits ^= 1u << first;
    for (int layer : {first, second}) {
        for (PhysicsProxy* proxy : _layers[layer]) ReadPlace(*proxy);
    }
}

void PhysicsWorld::Refresh(PhysicsProxy& proxy) {
    if (proxy.poseVersion != proxy.node.PoseVersion() || proxy.isTrigger != proxy.collider.isTrigger) ReadPlace(proxy);
}

std::vector<PhysicsProxy*> PhysicsWorld::Near(const Bounds& bounds, LayerMask layers) {
    std::vector<PhysicsProxy*> near;
    for (int layer = 0; layer < Count(_layers); ++layer) {
        if (!layers.Contains(layer)) continue;
        for (PhysicsProxy* proxy : _layers[layer]) {
            Refresh(*proxy);
            if (proxy->bounds.Intersects(bounds)) near.push_back(proxy);
        }
    }
    std::ranges::sort(near, {}, &PhysicsProxy::id);
    return near;
}

bool PhysicsWorld::CanTrigger(const PhysicsProxy& a, const PhysicsProxy& b) const {
    return (a.isTrigger || b.isTrigger) && (a.isBody || b.isBody) && &a.node != &b.node &&
           _matrix[a.layer].Contains(b.layer);
}

void PhysicsWorld::UpdatePairs(PhysicsProxy& proxy, std::vector<TriggerChange>& changes) {
    const auto note = [&](bool isEnter, PhysicsProxy& other) {
        const auto [first, second] = std::minmax({&proxy, &other}, [](auto* a, auto* b) { return a->id < b->id; });
        changes.push_back({isEnter, first->id, second->id, first->collider, second->collider});
    };
    std::erase_if(proxy.touching, [&](PhysicsProxy* other) {
        const bool canTrigger = CanTrigger(proxy, *other);
        if (canTrigger && Overlap(proxy, *other)) return false;
        if (canTrigger) note(false, *other);
        RemoveFirst(other->touching, &proxy);
        return true;
    });
    for (int layer = 0; layer < Count(_layers); ++layer) {
        if (!_matrix[proxy.layer].Contains(layer)) continue;
        for (PhysicsProxy* other : _layers[layer]) {
            if (!CanTrigger(proxy, *other) || !proxy.bounds.Intersects(other->bounds)) continue;
            if (Contains(proxy.touching, other) || !Overlap(proxy, *other)) continue;
            proxy.touching.push_back(other);
            other->touching.push_back(&proxy);
            note(true, *other);
        }
    }
}

void PhysicsWorld::Step(float deltaTime) {
    std::vector<PhysicsProxy*> changed;
    for (const auto& layer : _layers) {
        for (PhysicsProxy* proxy : layer) {
            Refresh(*proxy);
            if (proxy->isNewToDynamics || proxy->rigidbody) _dynamics->Update(*proxy, _matrix[proxy->layer]);
            if (proxy->isNewToTriggers) changed.push_back(proxy);
        }
    }
    const auto collisions = _dynamics->Step(deltaTime);

    // What the dynamics have just moved counts for triggers in the next step.
    std::vector<TriggerChange> changes;
    for (PhysicsProxy* proxy : changed) {
        proxy->isNewToTriggers = false;
        UpdatePairs(*proxy, changes);
    }
    // Exits come first, so that a body teleported from one volume to another ends up inside.
    std::ranges::sort(changes, {}, [](const auto& c) { return std::tuple(c.isEnter, c.firstId, c.secondId); });

    // A listener may switch colliders off, so no proxy is touched from here on.
    for (const auto& [first, second] : collisions) TellBoth(*first, *second, &ICollisionListener::OnCollisionEnter);
    for (const TriggerChange& change : changes) {
        if (!change.isEnter) {
            TellBoth(*change.first, *change.second, &ITriggerListener::OnTriggerExit);
        } else if (change.first->IsActiveAndEnabled() && change.second->IsActiveAndEnabled()) {
            TellBoth(*change.first, *change.second, &ITriggerListener::OnTriggerEnter);
        }
    }
}
