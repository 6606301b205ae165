#include "world/facilities/PostBox.h"

#include "GameObjectPool.h"
#include "Animator.h"
#include "Parcel.h"

Parcel& PostBox::CreateParcelForPrisoner(Prisoner& prisoner) {
    auto& parcel = _pool->Get<Parcel>(parcelPrefab);
    parcel.Init(prisoner, *_pool);
    OnParcelCreated(parcel);
    return parcel;
}

void PostBox::SetAsBuilt(bool isBuilt, bool animated) {
    _isBuilt = isBuilt;
    viewObject->SetActive(isBuilt);
    if (animated) viewAnimator->SetTrigger("Built");
}
