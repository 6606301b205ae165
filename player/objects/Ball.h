/// A basketball, which a prisoner dribbles and shoots.
#pragma once

#include "platform/math/Curve.h"
#include "platform/tweens/Tween.h"
#include "player/objects/PickableObject.h"

class Ball final : public PickableObject {
public:
    /// Seconds in the air.
    float flayDuration = 1;
    /// The share of the way from the hand's height to the basket's; above 1 the ball is over the basket.
    Curve animationCurve{{{0, 0}, {0.3f, 1.3f}, {0.6f, 1.75f}, {0.85f, 1.45f}, {1, 1}}};
    Required<SFXAudioSource> sfxAudioSource{"sfxAudioSource"};
    float dribbleDownDuration = 0.1f;
    float compressionAmount = 0.5f;
    float compressionDuration = 0.05f;
    float returnDuration = 0.2f;

    void ThrowBall(Vec3 target);
    /// Bounces once from the hand that holds it.
    void Dribble();

    void OnPicked() override;
    void Throw(Vec3 direction) override;
    void FallDown() override;

private:
    void OnFlightEnded();
    void StopDribbling();

    Sequence _flight;
    Sequence _dribble;
};
