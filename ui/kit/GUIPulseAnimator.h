/// Swells its object once, perhaps with a burst of particles.
#pragma once

#include "platform/scene/Component.h"

class CanvasParticles;

class GUIPulseAnimator final : public Component {
public:
    float targetPulseScale = 1.2f;
    float pulseDuration = 0.3f;
    Ref<CanvasParticles> particle;
    int particlesCount = 8;
    /// Each pulse then plays a copy of its own, which lasts `particleDestroyTime` seconds.
    bool duplicateParticleObjectOnPlay = true;
    float particleDestroyTime = 2;

    void Pulse();

private:
    CanvasParticles& CopyParticle() const;
};
