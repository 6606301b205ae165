/*
 * Splits an amount into a few icons, borrows a particle object from the pool and sends the icons
 * to the target set in `Init`. Landings come back through the particle object's events to the
 * caller's callbacks. Several flights may overlap, and a shared count of them decides when
 * everything has landed.
 */
#include "ui/rewards/GUIPlayerResourceAnimator.h"

#include "foundation/extensions/TransformExtensions.h"
#include "platform/canvas/CanvasParticles.h"

// Subscribed here and not in `Init`, which runs again for each reuse from the pool and would add
// the handlers anew.
void GUIPlayerResourceParticleAnimator::WhenCreated() {
    particle->OnParticleArrived += {this, &GUIPlayerResourceParticleAnimator::OnParticleReceived};
    particle->OnLastParticleArrived += {this, &GUIPlayerResourceParticleAnimator::OnLastParticleReceived};
}

void GUIPlayerResourceParticleAnimator::Init() {
    Node().SetActive(true);
}

void GUIPlayerResourceParticleAnimator::Dispose() {
    Node().SetActive(false);
    particle->StopAndClear();
}

void GUIPlayerResourceParticleAnimator::PlayParticles(int count, const RectTransform& target,
                                                      PlayerResourceAnimationParameters parameters) {
    particle->minStartSpeed = parameters.minStartSpeed;
    particle->maxStartSpeed = parameters.maxStartSpeed;
    particle->Play(count, target.Node());
}

void GUIPlayerResourceAnimator::Init(RectTransform& target, GameObjectPool& pool) {
    _target = target;
    _pool = pool;
}

void GUIPlayerResourceAnimator::Animate(const RectTransform& container, int resourcesAmount,
                                        PlayerResourceAnimationParameters parameters,
                                        Callback<int> onAnyParticleComplete, Callback<> onAllComplete,
                                        Callback<> onAllAnimationsComplete) {
    Animate(container.WorldCenter(), resourcesAmount, parameters, onAnyParticleComplete, onAllComplete,
            onAllAnimationsComplete);
}

void GUIPlayerResourceAnimator::Animate(Vec3 origin, int resourcesAmount, PlayerResourceAnimationParameters parameters,
                                        Callback<int> onAnyParticleComplete, Callback<> onAllComplete,
                                        Callback<> onAllAnimationsComplete) {
    const auto reportEnd = [this, onAllComplete, onAllAnimationsComplete] {
        onAllComplete();
        // Checked after `onAllComplete`, which may itself launch a flight; the overall end then
        // waits for that one.
        if (!IsFlying()) onAllAnimationsComplete();
    };
    const Split split = CalculateCost(resourcesAmount);
    if (split.particlesCount == 0) return reportEnd();

    auto& flight = _pool->Get<GUIPlayerResourceParticleAnimator>(playerResourceAnimator);
    flight.Node().SetParent(&Node(), KeepPose::Local);
    TransformExtensions::ResetLocal(flight.Node());
    // Set last, because the reset before it would wipe the position.
    flight.Node().SetPosition(origin);
    ++_flightsInAir;
    const auto land = [this, &flight, reportEnd] {
        // The flight has to leave the count before `reportEnd` asks `IsFlying`, or the last flight
        // would find itself still in the air.
        EndFlight(flight);
        reportEnd();
    };
    flight.OnAnyParticleReceived += {this, [=] { onAnyParticleComplete(split.amountPerParticle); }};
    flight.OnAllParticlesReceived += {this, land};
    flight.PlayParticles(split.particlesCount, *_target, parameters);
}

void GUIPlayerResourceAnimator::EndFlight(GUIPlayerResourceParticleAnimator& flight) {
    // The object will be reused, and handlers left on it would report the next flight to this
    // one's caller.
    flight.OnAnyParticleReceived.Clear();
    flight.OnAllParticlesReceived.Clear();
    --_flightsInAir;
    _pool->Pool(flight.Node());
}

// With `maxSprites` at 10, 23 gives ten icons of 2 and leaves 3 over, while 4 gives four icons of
// 1. Zero or less gives an empty split, which also avoids a division by zero.
GUIPlayerResourceAnimator::Split GUIPlayerResourceAnimator::CalculateCost(int count) const {
    const int particles = std::min(maxSprites, count);
    return particles > 0 ? Split{count / particles, particles} : Split{};
}

// Rounds up to whole tens, so the icons may stand for more than `count`. With `maxSprites` at 10,
// 23 gives three icons of 10, and 250, which would need 25 icons, gives ten of 25.
GUIPlayerResourceAnimator::Split GUIPlayerResourceAnimator::Calculate(int count) const {
    const int tens = (count + 9) / 10;
    return tens > maxSprites ? Split{count / maxSprites, maxSprites} : Split{10, tens};
}
