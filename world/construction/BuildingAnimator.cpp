/*
 * Starts the clip by a trigger and passes on the animator's "OnBuilt" event, listened for from
 * creation.
 */
#include "world/construction/BuildingAnimator.h"

#include "platform/animation/Animator.h"

void BuildingAnimator::WhenCreated() {
    animator->Listen("OnBuilt", {this, &BuildingAnimator::OnBuilt});
}

void BuildingAnimator::PlayBuilt() {
    animator->SetTrigger("Built");
}
