/// Falling, flying and bouncing, by Bullet. It is given the solid colliders, and runs only while a body is awake.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/LayerMask.h"

class Collider;
class PhysicsProxy;
struct SimulatedBody;

class Dynamics {
public:
    using Collisions = std::vector<std::pair<Collider*, Collider*>>;

    Dynamics();
    ~Dynamics();

    /// Takes over what has changed of the collider and of its rigid body.
    void Update(PhysicsProxy& proxy, LayerMask layersMet);
    void Remove(PhysicsProxy& proxy);
    /// Moves the dynamic bodies' objects, and gives the pairs that have begun to touch.
    Collisions Step(float deltaTime);

private:
    struct Simulation;

    void Add(PhysicsProxy& proxy, LayerMask layersMet, bool isDynamic);
    void WakeAround(const SimulatedBody& body);
    void NoteContacts(Collisions& begun);

    std::unique_ptr<Simulation> _simulation;
    std::vector<SimulatedBody*> _dynamicBodies;
    /// Bodies that are not dynamic, and have moved since Bullet last ran.
    std::vector<SimulatedBody*> _movedBodies;
    /// The ids of the pairs that touch, the lower first.
    std::vector<std::pair<int, int>> _contacts;
};
