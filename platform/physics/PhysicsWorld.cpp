#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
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

/// Metres along x and z of one square of the grid in which colliders are filed.
constexpr float SquareSize = 4;
/// A collider over more squares than this, a floor or a long wall, is looked at by every query.
constexpr std::int64_t MostSquaresFiled = 64;
/// A query over more squares than this, a long ray, looks at every collider instead.
constexpr std::int64_t MostSquaresLookedAt = 1024;
/// Keeps squares of absurd or undefined bounds within reach of an int.
constexpr float FarthestSquare = 1 << 20;

int SquareOf(float metres) {
    const float square = std::floor(metres / SquareSize);
    if (!(square > -FarthestSquare)) return -static_cast<int>(FarthestSquare);
    if (!(square < FarthestSquare)) return static_cast<int>(FarthestSquare);
    return static_cast<int>(square);
}

GridCells CellsOf(const Bounds& bounds) {
    return {SquareOf(bounds.min.x), SquareOf(bounds.min.z), SquareOf(bounds.max.x), SquareOf(bounds.max.z)};
}

std::int64_t KeyOf(int x, int z) {
    return (static_cast<std::int64_t>(x) << 32) | static_cast<std::uint32_t>(z);
}

} // namespace

PhysicsProxy::PhysicsProxy(PhysicsWorld& world, Collider& collider, int id)
    : collider(collider), node(collider.Node()), id(id), _world(world) {}

PhysicsProxy::~PhysicsProxy() {
    _world.Remove(*this);
}

void PhysicsProxy::PoseWritten() {
    if (!std::exchange(hasMoved, true)) _world._moved.push_back(this);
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
    collider.Node().AddPoseWatcher(collider._proxy.get());
}

void PhysicsWorld::Remove(PhysicsProxy& proxy) {
    proxy.node.RemovePoseWatcher(&proxy);
    if (proxy.hasMoved) RemoveFirst(_moved, &proxy);
    if (proxy.isPending) RemoveFirst(_pending, &proxy);
    RemoveFirst(_bodies, &proxy);
    Unfile(proxy);
    RemoveFirst(_layers[proxy.layer], &proxy);
    for (PhysicsProxy* other : proxy.touching) RemoveFirst(other->touching, &proxy);
    _dynamics->Remove(proxy);
}

void PhysicsWorld::Reclassify(Collider& collider) {
    if (!collider._proxy) return;
    RemoveFirst(_layers[collider._proxy->layer], collider._proxy.get());
    RemoveFirst(_bodies, collider._proxy.get());
    Classify(*collider._proxy);
}

void PhysicsWorld::Reread(Collider& collider) {
    if (collider._proxy) ReadPlace(*collider._proxy);
}

void PhysicsWorld::Classify(PhysicsProxy& proxy) {
    proxy.layer = proxy.node.Layer();
    proxy.isBody = proxy.node.FindInParents<Rigidbody>() || dynamic_cast<CharacterController*>(&proxy.collider);
    proxy.rigidbody = proxy.node.Find<Collider>() == &proxy.collider ? proxy.node.Find<Rigidbody>() : nullptr;
    ReadPlace(proxy);
    _layers[proxy.layer].push_back(&proxy);
    // Kept in the order of their ids, in which each step goes over them.
    if (proxy.rigidbody) _bodies.insert(std::ranges::upper_bound(_bodies, proxy.id, {}, &PhysicsProxy::id), &proxy);
}

void PhysicsWorld::SetLayersMeet(int first, int second, bool meet) {
    if (_matrix.at(first).Contains(second) == meet) return;
    _matrix.at(first).bits ^= 1u << second;
    if (first != second) _matrix.at(second).bits ^= 1u << first;
    for (int layer : {first, second}) {
        for (PhysicsProxy* proxy : _layers[layer]) ReadPlace(*proxy);
    }
}

void PhysicsWorld::ReadPlace(PhysicsProxy& proxy) {
    proxy.volume = Volume::Of(proxy.collider);
    proxy.bounds = proxy.volume.WorldBounds();
    proxy.poseVersion = proxy.node.PoseVersion();
    proxy.isTrigger = proxy.collider.IsTrigger();
    proxy.isNewToTriggers = proxy.isNewToDynamics = true;
    if (!std::exchange(proxy.isPending, true)) _pending.push_back(&proxy);
    File(proxy);
}

void PhysicsWorld::CatchUp() {
    // Reading a place writes no pose, so the list does not change while it is read.
    for (PhysicsProxy* proxy : _moved) {
        proxy->hasMoved = false;
        ReadPlace(*proxy);
    }
    _moved.clear();
}

void PhysicsWorld::File(PhysicsProxy& proxy) {
    const GridCells cells = CellsOf(proxy.bounds);
    const std::int64_t count = cells.Count();
    const bool isLarge = cells.maxX < cells.minX || cells.maxZ < cells.minZ || count > MostSquaresFiled;
    if (proxy.isFiled && proxy.isLarge == isLarge && (isLarge || proxy.cells == cells)) return;
    Unfile(proxy);
    proxy.cells = cells;
    proxy.isLarge = isLarge;
    proxy.isFiled = true;
    if (isLarge) return _large.push_back(&proxy);
    for (int x = cells.minX; x <= cells.maxX; ++x) {
        for (int z = cells.minZ; z <= cells.maxZ; ++z) _grid[KeyOf(x, z)].push_back(&proxy);
    }
}

void PhysicsWorld::Unfile(PhysicsProxy& proxy) {
    if (!std::exchange(proxy.isFiled, false)) return;
    if (proxy.isLarge) {
        RemoveFirst(_large, &proxy);
        return;
    }
    // Squares are kept when they empty: whoever walks out of one is likely to come back.
    for (int x = proxy.cells.minX; x <= proxy.cells.maxX; ++x) {
        for (int z = proxy.cells.minZ; z <= proxy.cells.maxZ; ++z) RemoveFirst(_grid[KeyOf(x, z)], &proxy);
    }
}

template <class Visit>
void PhysicsWorld::ForEachNear(const Bounds& bounds, LayerMask layers, Visit&& visit) {
    const GridCells range = CellsOf(bounds);
    if (range.Count() > MostSquaresLookedAt) {
        for (int layer = 0; layer < Count(_layers); ++layer) {
            if (!layers.Contains(layer)) continue;
            for (PhysicsProxy* proxy : _layers[layer]) visit(*proxy);
        }
        return;
    }
    if (++_lastQuery == 0) {
        for (const auto& layer : _layers) {
            for (PhysicsProxy* proxy : layer) proxy->lastQuery = 0;
        }
        _lastQuery = 1;
    }
    for (int x = range.minX; x <= range.maxX; ++x) {
        for (int z = range.minZ; z <= range.maxZ; ++z) {
            const auto square = _grid.find(KeyOf(x, z));
            if (square == _grid.end()) continue;
            for (PhysicsProxy* proxy : square->second) {
                if (std::exchange(proxy->lastQuery, _lastQuery) != _lastQuery && layers.Contains(proxy->layer))
                    visit(*proxy);
            }
        }
    }
    for (PhysicsProxy* proxy : _large) {
        if (layers.Contains(proxy->layer)) visit(*proxy);
    }
}

std::vector<PhysicsProxy*> PhysicsWorld::Near(const Bounds& bounds, LayerMask layers) {
    CatchUp();
    std::vector<PhysicsProxy*> near;
    ForEachNear(bounds, layers, [&](PhysicsProxy& proxy) {
        if (proxy.bounds.Intersects(bounds)) near.push_back(&proxy);
    });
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
    ForEachNear(proxy.bounds, _matrix[proxy.layer], [&](PhysicsProxy& other) {
        if (!CanTrigger(proxy, other) || !proxy.bounds.Intersects(other.bounds)) return;
        if (Contains(proxy.touching, &other) || !Overlap(proxy, other)) return;
        proxy.touching.push_back(&other);
        other.touching.push_back(&proxy);
        note(true, other);
    });
}

void PhysicsWorld::Step(float deltaTime) {
    CatchUp();
    // Only what has been read since the last step, and the rigid bodies, have news for the dynamics and the triggers.
    std::vector<PhysicsProxy*> pending = std::exchange(_pending, {});
    std::ranges::sort(pending, {}, &PhysicsProxy::id);
    // The bodies are in order already: they are merged in, not sorted again with the rest at every step.
    std::vector<PhysicsProxy*> due;
    due.reserve(pending.size() + _bodies.size());
    auto next = pending.begin();
    for (PhysicsProxy* body : _bodies) {
        if (body->isPending) continue;
        for (; next != pending.end() && (*next)->id < body->id; ++next) due.push_back(*next);
        due.push_back(body);
    }
    due.insert(due.end(), next, pending.end());
    std::vector<PhysicsProxy*> changed;
    for (PhysicsProxy* proxy : due) {
        proxy->isPending = false;
        if (proxy->isNewToDynamics || proxy->rigidbody) _dynamics->Update(*proxy, _matrix[proxy->layer]);
        if (proxy->isNewToTriggers) changed.push_back(proxy);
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
