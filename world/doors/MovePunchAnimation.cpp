#include "world/doors/MovePunchAnimation.h"

#include "platform/tweens/Tweens.h"

Tween MovePunchAnimation::Play() {
    return Tweens::PunchPosition(Node(), punchVector, duration, {vibrato, elasticity});
}
