/*
 * Starts a countdown when the food is thrown and has it collected when the time runs out. Picking
 * it up, initialising it or disposing of it stops the countdown and refills it.
 */
#include "player/objects/Food.h"

#include "world/collection/PoolableCollectableObject.h"

void Food::ResetTimer() {
    _isDropped = false;
    _timer = timeToDestroy;
}

void Food::Init() {
    rigidbodyComponent->SetKinematic(true);
    colliderComponent->SetEnabled(true);
    ResetTimer();
    Node().SetActive(true);
}

void Food::Dispose() {
    ResetTimer();
    Node().SetActive(false);
    SetState(CollectableObjectState::NotActive);
}

void Food::OnPicked() {
    PickableObject::OnPicked();
    ResetTimer();
}

void Food::Throw(Vec3 direction) {
    PickableObject::Throw(direction);
    _isDropped = true;
}

void Food::EachFrame(float deltaTime) {
    if (!_isDropped) return;
    _timer -= deltaTime;
    if (_timer > 0) return;
    // The flag stays set here; it is cleared by ResetTimer, which Dispose calls.
    if (auto* collectable = Node().Find<PoolableCollectableObject>()) collectable->Collect();
}
