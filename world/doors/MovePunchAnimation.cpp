#include "world/doors/MovePunchAnimation.h"

#include "platform/tweens/Tweens.h"

Tween MovePunchAnimation::Play() {
    // Always about the rest position: one that began where another had got to would leave the leaf askew.
    const auto move = [this](Vec3 position) { Node().SetLocalPosition(position); };
    return Tweens::PunchValue(this, [this] { return _restPosition; }, move, punchVector, duration,
                              {vibrato, elasticity});
}
