/*
 * Scales its object up and back to 1 in two equal halves, and plays any particles from the
 * template or from a short-lived copy.
 */
#include "ui/kit/GUIPulseAnimator.h"

#include "platform/canvas/CanvasParticles.h"
#include "platform/tweens/Tweens.h"

void GUIPulseAnimator::Pulse() {
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(Node(), targetPulseScale, pulseDuration / 2))
        .Append(Tweens::Scale(Node(), 1.0f, pulseDuration / 2));
    if (particle) (duplicateParticleObjectOnPlay ? CopyParticle() : *particle).Play(particlesCount, Node());
}

CanvasParticles& GUIPulseAnimator::CopyParticle() const {
    // The copy takes over just the sprite and the particle size; anything else set on the template
    // has to be added here.
    auto& copy = particle->Rectangle().AddChild("Pulse").Node().Add<CanvasParticles>();
    copy.sprite = particle->sprite;
    copy.particleSize = particle->particleSize;
    copy.Node().DestroyAfter(particleDestroyTime);
    return copy;
}
