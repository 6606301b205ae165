#include "characters/staff/NPCAnimator.h"

#include "platform/animation/Animator.h"

void NPCAnimator::SetTrigger(std::string_view name, Callback<>, Callback<>, Callback<NPCAnimationEvent>) {
    animator->SetTrigger(name);
}
