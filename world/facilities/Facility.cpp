/*
 * Shows or hides the view and triggers its animators on request.
 */
#include "world/facilities/Facility.h"

#include "platform/animation/Animator.h"

void Facility::SetAsBuilt(bool isBuilt, bool animated) {
    viewObject->SetActive(isBuilt);
    if (!animated) return;
    for (Animator* animator : viewsAnimators) animator->SetTrigger("Built");
}

void NeedsFacility::SetAsBuilt(bool isBuilt, bool animated) {
    // Stored first, so IsBuilt is already right while the view changes.
    _isBuilt = isBuilt;
    Facility::SetAsBuilt(isBuilt, animated);
}
