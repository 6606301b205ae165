/*
 * Plays a short bounce of the scale, which can be started again while it still runs.
 */
#include "ui/animators/GUIPunchAnimator.h"

#include "platform/tweens/Tweens.h"

void GUIPunchAnimator::Play() {
    SceneObject& target = animationTransform ? *animationTransform : Node();
    // The kill runs the old punch's `OnKill`, which sets the scale kept at creation. Without it,
    // quick repeats would each start from a half-stretched size and the target could grow.
    _currentPunch.Kill();
    _currentPunch = Tweens::PunchScale(target, punchVector, punchDuration, {punchVibrato, punchElastisity})
                        .OnKill({&target, [&target, scale = _initScale] { target.SetLocalScale(scale); }});
}
