/// Waiting for an animation.
#pragma once

#include <string>

#include "platform/animation/Animator.h"
#include "platform/routines/Routine.h"

namespace AnimatorExtensions {

/// Ends once layer 0 has entered the state and then left it or played it through. If the animator is destroyed
/// first, the awaiter gets an `EmptyReference`.
Routine WaitForAnimationEndByState(Ref<Animator> animator, std::string animationName);

} // namespace AnimatorExtensions
