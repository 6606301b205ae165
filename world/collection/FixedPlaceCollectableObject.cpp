/*
 * Brings a single object back to its container: its motion is stopped, it is attached at its
 * normal scale and marked as ready. `Init` takes the same path, so the container must be set
 * before `Collect` runs.
 */
#include "world/collection/FixedPlaceCollectableObject.h"

#include "foundation/extensions/TransformExtensions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void FixedPlaceCollectableObject::Init(SceneObject& container, PrisonRoom* defaultRoom) {
    _container = &container;
    StartWatching(defaultRoom);
    Collect();
}

void FixedPlaceCollectableObject::Collect() {
    PickableObject& pickable = Pickable();
    pickable.rigidbodyComponent->SetVelocity({});
    pickable.rigidbodyComponent->SetKinematic(true);
    pickable.colliderComponent->SetEnabled(true);
    TransformExtensions::Attach(Node(), *_container);
    TransformExtensions::ResetLocalScale(Node());
    pickable.SetState(CollectableObjectState::Ready);
    // Comes after the change of state, since on any state but `Leaved` the base class makes the
    // tracker forget its rooms.
    if (DefaultRoom()) pickable.movementTracker->OnRoomEnter(*DefaultRoom());
}
