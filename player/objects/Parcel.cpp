/*
 * Ties a parcel to its owner and pool, and watches for it to settle after it was let go. One that
 * settles too high or too far from the navigable floor is moved to just above the nearest point of
 * it.
 */
#include "player/objects/Parcel.h"

#include "characters/prisoner/Prisoner.h"
#include "platform/navigation/NavMesh.h"

namespace {

constexpr float RestingSpeed = 0.05f;
constexpr float SettlingSeconds = 0.3f;
// Above a table, or this far from where anybody can stand, it may be hidden from the aim.
constexpr float HighestRest = 0.95f;
constexpr float FurthestRest = 0.5f;
constexpr float FloorSearchDistance = 6;

} // namespace

void Parcel::Init() {
    // The base Init shows the parcel and makes it `Ready`, so Deactivate has to come after it.
    PickableObject::Init();
    Deactivate();
}

void Parcel::Init(Prisoner& owner, GameObjectPool& pool) {
    _owner = owner;
    _pool = pool;
}

void Parcel::Deactivate() {
    SetState(CollectableObjectState::NotActive);
    Node().SetActive(false);
}

void Parcel::Collect() {
    _pool->Pool(Node());
}

void Parcel::EachPhysicsStep(float deltaTime) {
    PickableObject::EachPhysicsStep(deltaTime);
    const bool isAtRest =
        CurrentState() == CollectableObjectState::Leaved && glm::length(rigidbodyComponent->Velocity()) < RestingSpeed;
    // A step in motion sets the count back to zero. The old and the new value together let the
    // check below through once per rest: on the step from 0.29 to 0.31 seconds, say, but not on
    // the later ones.
    const float before = std::exchange(_secondsAtRest, isAtRest ? _secondsAtRest + deltaTime : 0);
    if (before >= SettlingSeconds || _secondsAtRest < SettlingSeconds) return;

    const Vec3 position = Node().Position();
    const std::optional<Vec3> floor = NavMesh::SamplePosition(Math::Flat(position), FloorSearchDistance);
    // At height 0.4 and 0.2 from the floor point it stays; at height 1.2 it is moved even if it
    // lies straight above that point.
    if (!floor || (position.y < HighestRest && glm::length(Math::Flat(*floor - position)) < FurthestRest)) return;
    Node().SetPosition(*floor + Math::Up * HighestRest);
}
