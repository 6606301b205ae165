/*
 * Forwards triggers to the animator and, on creation, checks that its clip set covers the three
 * triggers used by the staff states.
 */
#include "characters/staff/NPCAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ClipSet.h"
#include "platform/core/Log.h"

void NPCAnimator::SetTrigger(std::string_view name, Callback<>, Callback<>, Callback<NPCAnimationEvent>) {
    animator->SetTrigger(name);
}

void NPCAnimator::WhenCreated() {
    for (const std::string_view trigger :
         {NPCAnimation::MoveTrigger, NPCAnimation::IdleTrigger, NPCAnimation::TalkTrigger}) {
        // A missing clip is only logged, so creation goes on and one run reports all the gaps.
        if (!animator->HasTrigger(trigger)) {
            Log::Error("{}: has no clip with the trigger '{}', which {} plays", animator->clips.Set().name, trigger,
                       Node().Path());
        }
    }
}
