/*
 * Makes parcels from a pool and keeps the built flag in step with the view.
 */
#include "world/facilities/PostBox.h"

#include "foundation/patterns/GameObjectPool.h"
#include "platform/animation/Animator.h"
#include "player/objects/Parcel.h"

Parcel& PostBox::CreateParcelForPrisoner(Prisoner& prisoner) {
    auto& parcel = _pool->Get<Parcel>(parcelPrefab);
    parcel.Init(prisoner, *_pool);
    // Listeners see the parcel already initialised, but before the caller receives it.
    OnParcelCreated(parcel);
    return parcel;
}

void PostBox::SetAsBuilt(bool isBuilt, bool animated) {
    _isBuilt = isBuilt;
    viewObject->SetActive(isBuilt);
    if (animated) viewAnimator->SetTrigger("Built");
}
