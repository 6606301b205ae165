/*
 * Brings the weights to their built state: the court updates its base, then starts one routine for
 * each spot without waiting for it.
 */
#include "world/facilities/BarbellsCourt.h"

#include "foundation/animation/AnimatorExtensions.h"
#include "foundation/extensions/TransformExtensions.h"

Routine Barbell::SetBuilt(bool isAnimated) {
    if (isAnimated) {
        animator->SetTrigger("Built");
        const Routine building = AnimatorExtensions::WaitForAnimationEndByState(animator, "Built");
        co_await building;
    }
    // Comes after the wait, since a disabled animator would never finish the "Built" state.
    animator->SetEnabled(false);
    TransformExtensions::Attach(*barbellObject, *barbellContainer);
}

void BarbellsCourt::SetAsBuilt(bool isBuilt, bool animated) {
    NeedsFacility::SetAsBuilt(isBuilt, animated);
    if (!isBuilt) return;
    for (Barbell* barbell : barbells) barbell->SetBuilt(animated);
}
