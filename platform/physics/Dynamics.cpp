/*
 * Mirrors colliders as Bullet bodies and carries poses and velocities both ways. Update compares a
 * proxy with its body, then rebuilds the body or hands over the new pose and velocity. Step
 * applies the queued moves of non-dynamic bodies, runs Bullet, and writes the results back to the
 * scene. The proxy, the two body lists and Bullet's world all point to the same heap object, so
 * Remove takes it out of each before it is freed.
 */
#include "platform/physics/Dynamics.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/Lists.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

// Owned through the raw pointer in proxy.simulated: Add allocates it and Remove frees it. The
// shape is declared before the body, so it outlives the body that points to it.
struct SimulatedBody {
    PhysicsProxy& proxy;
    /// A change to any of these four takes a new body.
    ColliderShape form;
    int layer;
    LayerMask layersMet;
    bool isDynamic;

    std::unique_ptr<btConvexShape> shape;
    std::unique_ptr<btRigidBody> body;
    // The bounds as of the last Update, so that WakeAround can still reach what rested against the
    // place just left.
    Bounds bounds;
    // True while the body is in _movedBodies, which keeps it from being queued twice.
    bool hasMoved = false;
    /// The pose that the simulation itself last wrote. Any other was written by the game.
    std::uint32_t ownPoseVersion = 0;
};

namespace {

// Small things at throwing speed pass through thin ones in a whole step.
constexpr int Substeps = 4;
// Bullet also keeps contact points of sides that are still slightly apart. Below this gap a pair
// counts as touching.
constexpr float ContactGap = 0.01f;

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

btTransform PoseOf(const Volume& volume) {
    const Quat rotation = volume.rotation;
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(volume.center));
}

std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape) {
    // Keeps a flat or zero-sized collider at least 4 mm thick.
    const Vec3 half = glm::max(shape.halfExtents, Vec3(0.002f));
    if (shape.kind == ColliderShape::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(half));
    if (shape.kind == ColliderShape::Kind::Sphere) return std::make_unique<btSphereShape>(half.x);
    const float radius = half[(shape.axis + 1) % 3];
    // Bullet's capsule length leaves out the round ends. Half extents of (0.5, 1, 0.5) along y
    // give radius 0.5 and length 2 * (1 - 0.5) = 1, so 2 from tip to tip.
    const float length = 2 * (half[shape.axis] - radius);
    if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, length);
    if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, length);
    return std::make_unique<btCapsuleShape>(radius, length);
}

/// Working a scale out from the parents again leaves it a rounding error away.
bool AreAlike(const ColliderShape& a, const ColliderShape& b) {
    return a.kind == b.kind && a.axis == b.axis && glm::distance(a.halfExtents, b.halfExtents) < 1e-4f;
}

const SimulatedBody& BodyOf(const void* object) {
    return *static_cast<const SimulatedBody*>(static_cast<const btCollisionObject*>(object)->getUserPointer());
}

// Takes the place of Bullet's own group and mask test. Asking one side about layers is enough,
// because SetLayersMeet changes the matrix for both.
class PairFilter final : public btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const SimulatedBody& a = BodyOf(first->m_clientObject);
        const SimulatedBody& b = BodyOf(second->m_clientObject);
        return (a.isDynamic || b.isDynamic) && a.layersMet.Contains(b.layer);
    }
};

} // namespace

// The world is declared last because it is built from the other members and must be destroyed
// before them.
struct Dynamics::Simulation {
    btDefaultCollisionConfiguration configuration{[] {
        btDefaultCollisionConstructionInfo pools;
        // These pools are allocated up front. Beyond 256 entries Bullet falls back on the heap, so
        // this is no limit on contacts.
        pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return pools;
    }()};
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics() : _simulation(std::make_unique<Simulation>()) {
    btDiscreteDynamicsWorld& world = _simulation->world;
    world.setGravity(ToBullet(Physics::Gravity));
    // Bullet then refreshes only the boxes of active bodies, which is why Step updates those of
    // moved non-dynamic bodies itself.
    world.setForceUpdateAllAabbs(false);
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    world.getPairCache()->setOverlapFilterCallback(&_simulation->filter);
}

Dynamics::~Dynamics() = default;

void Dynamics::Add(PhysicsProxy& proxy, LayerMask layersMet, bool isDynamic) {
    auto* added = new SimulatedBody{proxy, proxy.volume.shape, proxy.layer, layersMet, isDynamic};
    proxy.simulated = added;
    added->bounds = proxy.bounds;
    added->ownPoseVersion = proxy.poseVersion;
    added->shape = MakeShape(added->form);

    // A mass of 0 makes the body static to Bullet. Without a motion state, poses are read from and
    // written to the body directly.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, added->shape.get());
    info.m_startWorldTransform = PoseOf(proxy.volume);
    // Bullet multiplies the two sides' values, so the level leaves them to the body.
    info.m_friction = info.m_restitution = 1;
    if (isDynamic) {
        const Rigidbody& settings = *proxy.rigidbody;
        info.m_mass = settings.mass;
        added->shape->calculateLocalInertia(settings.mass, info.m_localInertia);
        info.m_friction = settings.friction;
        info.m_restitution = settings.bounciness;
        info.m_linearDamping = settings.drag;
        info.m_angularDamping = settings.angularDrag;
        info.m_linearSleepingThreshold = 0.15f;
    }
    added->body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *added->body;
    // Must be set before the body joins the world, since adding it can already call the pair
    // filter, which reads this pointer.
    body.setUserPointer(added);
    if (proxy.isTrigger) body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    _simulation->world.addRigidBody(&body, static_cast<int>(1u << proxy.layer), static_cast<int>(layersMet.bits));
    if (isDynamic) {
        // Has to follow addRigidBody, which gives the body the world's gravity.
        if (!proxy.rigidbody->useGravity) body.setGravity({0, 0, 0});
        _dynamicBodies.push_back(added);
    }
    WakeAround(*added);
}

void Dynamics::Remove(PhysicsProxy& proxy) {
    const std::unique_ptr<SimulatedBody> removed(std::exchange(proxy.simulated, nullptr));
    if (!removed) return;
    RemoveFirst(_dynamicBodies, removed.get());
    if (removed->hasMoved) RemoveFirst(_movedBodies, removed.get());
    // Forgets the pairs, so a body that is rebuilt while touching something is reported as a new
    // collision.
    std::erase_if(_contacts, [&](auto pair) { return pair.first == proxy.id || pair.second == proxy.id; });
    WakeAround(*removed);
    _simulation->world.removeRigidBody(removed->body.get());
}

// A sleeping body does not notice that its support has gone or moved. The margin of 0.05 reaches
// bodies that rest with a small gap: a floor with its top at 0 still wakes a box whose bounds
// start at 0.01.
void Dynamics::WakeAround(const SimulatedBody& body) {
    const Bounds around{body.bounds.min - 0.05f, body.bounds.max + 0.05f};
    for (SimulatedBody* other : _dynamicBodies) {
        if (body.layersMet.Contains(other->layer) && around.Intersects(other->proxy.bounds)) other->body->activate();
    }
}

void Dynamics::Update(PhysicsProxy& proxy, LayerMask layersMet) {
    const bool hasChanged = std::exchange(proxy.isNewToDynamics, false);
    const bool isDynamic = proxy.rigidbody && !proxy.rigidbody->IsKinematic();
    // Triggers that are not dynamic need no body, as PhysicsWorld finds their overlaps itself.
    if (proxy.isTrigger && !isDynamic) return Remove(proxy);

    SimulatedBody* simulated = proxy.simulated;
    // hasContactResponse is the opposite of isTrigger while the two agree, so equality means that
    // the trigger flag has changed.
    if (!simulated || simulated->isDynamic != isDynamic || simulated->layer != proxy.layer ||
        simulated->layersMet != layersMet || simulated->body->hasContactResponse() == proxy.isTrigger ||
        !AreAlike(simulated->form, proxy.volume.shape)) {
        Remove(proxy);
        Add(proxy, layersMet, isDynamic);
    } else if (hasChanged && !isDynamic) {
        // Comes before the new bounds are stored, to wake what leaned on the old place.
        WakeAround(*simulated);
        simulated->bounds = proxy.bounds;
        if (!std::exchange(simulated->hasMoved, true)) _movedBodies.push_back(simulated);
    } else if (hasChanged) {
        simulated->bounds = proxy.bounds;
        // Poses written by Step come back here as changes too. Without this test they would reset
        // the body and its sleep timer, and it could not come to rest.
        if (proxy.poseVersion != simulated->ownPoseVersion) {
            simulated->body->setCenterOfMassTransform(PoseOf(proxy.volume));
            simulated->body->activate();
        }
    }
    if (!isDynamic) return;

    btRigidBody& body = *proxy.simulated->body;
    const btVector3 velocity = ToBullet(proxy.rigidbody->Velocity());
    const btVector3 spin = ToBullet(proxy.rigidbody->AngularVelocity());
    // Leaves the body alone when nothing differs, since activate would keep it from falling
    // asleep. A rebuilt body starts at zero and gets its velocity back here.
    if (velocity == body.getLinearVelocity() && spin == body.getAngularVelocity()) return;
    body.setLinearVelocity(velocity);
    body.setAngularVelocity(spin);
    body.activate();
}

Dynamics::Collisions Dynamics::Step(float deltaTime) {
    Collisions begun;
    // Queued moves stay in _movedBodies until a step in which some body is awake.
    if (std::ranges::none_of(_dynamicBodies, [](auto* each) { return each->body->isActive(); })) return begun;

    btDiscreteDynamicsWorld& world = _simulation->world;
    for (SimulatedBody* moved : std::exchange(_movedBodies, {})) {
        moved->hasMoved = false;
        moved->body->setWorldTransform(PoseOf(moved->proxy.volume));
        world.updateSingleAabb(moved->body.get());
    }
    // Compares squares, so the limit is a speed of 1.5. At 12 m/s and a step of 1/60 s a body
    // covers 0.2 m, but only 0.05 m in each of four substeps.
    const bool isAnyFast = std::ranges::any_of(
        _dynamicBodies, [](auto* each) { return each->body->getLinearVelocity().length2() > 1.5f * 1.5f; });
    const int substeps = isAnyFast ? Substeps : 1;
    for (int substep = 0; substep < substeps; ++substep) {
        // With 0 as the most substeps, Bullet advances by exactly the time given, in one step, and
        // carries no remainder over.
        world.stepSimulation(deltaTime / substeps, 0);
        // Noted after each substep, so that a touch that starts and ends within one step is still
        // reported.
        NoteContacts(begun);
    }

    for (SimulatedBody* simulated : _dynamicBodies) {
        const btRigidBody& body = *simulated->body;
        PhysicsProxy& proxy = simulated->proxy;
        // Copied for sleeping bodies as well: Bullet zeroes their velocities, and Update would
        // take the old values for new ones and wake them.
        proxy.rigidbody->SetVelocity(FromBullet(body.getLinearVelocity()));
        proxy.rigidbody->SetAngularVelocity(FromBullet(body.getAngularVelocity()));
        if (!body.isActive()) continue;
        const btQuaternion rotation = body.getWorldTransform().getRotation();
        // The rotation goes first, because the offset from the object's position to the collider's
        // centre turns with it. The version is read after both writes, so it covers them.
        proxy.node.SetRotation(Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z()));
        const Vec3 offset = proxy.collider.WorldCenter() - proxy.node.Position();
        proxy.node.SetPosition(FromBullet(body.getWorldTransform().getOrigin()) - offset);
        simulated->ownPoseVersion = proxy.node.PoseVersion();
    }
    return begun;
}

void Dynamics::NoteContacts(Collisions& begun) {
    std::vector<std::pair<int, int>> contacts;
    btCollisionDispatcher& dispatcher = _simulation->dispatcher;
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        // A manifold exists for a pair whose boxes overlap, even with no contact points, so the
        // distances decide.
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        const PhysicsProxy& first = BodyOf(manifold.getBody0()).proxy;
        const PhysicsProxy& second = BodyOf(manifold.getBody1()).proxy;
        bool touches = false;
        for (int point = 0; point < manifold.getNumContacts(); ++point) {
            touches |= manifold.getContactPoint(point).getDistance() < ContactGap;
        }
        if (!touches || first.isTrigger || second.isTrigger) continue;
        // Bullet may name the two bodies in either order. Sorting the ids makes (7, 3) and (3, 7)
        // the same pair.
        contacts.emplace_back(std::minmax(first.id, second.id));
        if (!Contains(_contacts, contacts.back())) begun.emplace_back(&first.collider, &second.collider);
    }
    // Replaces the whole list, so a pair that has parted counts as begun when it touches again.
    _contacts = std::move(contacts);
}
