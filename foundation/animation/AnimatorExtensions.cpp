/*
 * Polls once a frame in two loops; without the first, a state not yet entered would count as
 * finished.
 */
#include "foundation/animation/AnimatorExtensions.h"

Routine AnimatorExtensions::WaitForAnimationEndByState(Ref<Animator> animator, std::string animationName) {
    while (!animator->IsInState(animationName)) co_await NextFrame();
    while (animator->IsInState(animationName) && animator->NormalizedTime() < 1) co_await NextFrame();
}
