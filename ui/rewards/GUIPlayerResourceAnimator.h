/// Flies a reward, as a handful of icons, from where it was earned to its counter. It credits nothing.
#pragma once

#include "foundation/patterns/GameObjectPool.h"
#include "platform/core/Event.h"
#include "ui/rewards/PlayerResourceAnimationParameters.h"

class CanvasParticles;
class RectTransform;

/// One flight.
class GUIPlayerResourceParticleAnimator final : public Component, public IPoolableObject {
public:
    Required<CanvasParticles> particle{"particle"};

    Event<> OnAnyParticleReceived;
    Event<> OnAllParticlesReceived;

    void Init() override;
    void Dispose() override;
    void PlayParticles(int count, const RectTransform& target, PlayerResourceAnimationParameters parameters);

private:
    void WhenCreated() override;
    void OnParticleReceived() { OnAnyParticleReceived(); }
    void OnLastParticleReceived() { OnAllParticlesReceived(); }
};

class GUIPlayerResourceAnimator final : public Component {
public:
    struct Split {
        int amountPerParticle = 0;
        int particlesCount = 0;
    };

    /// A `GUIPlayerResourceParticleAnimator`.
    Template playerResourceAnimator;
    int maxSprites = 10;

    void Init(RectTransform& target, GameObjectPool& pool);

    /// Each icon reports its share as it lands; the remainder of the division is in none of them. `onAllComplete`
    /// follows this flight's last icon, and `onAllAnimationsComplete` too if no other flight is in the air then.
    /// A flight of nothing ends at once.
    void Animate(const RectTransform& container, int resourcesAmount, PlayerResourceAnimationParameters parameters,
                 Callback<int> onAnyParticleComplete, Callback<> onAllComplete = {},
                 Callback<> onAllAnimationsComplete = {});
    /// From a screen point, for a flight that starts later than its source can be relied on.
    void Animate(Vec3 origin, int resourcesAmount, PlayerResourceAnimationParameters parameters,
                 Callback<int> onAnyParticleComplete, Callback<> onAllComplete = {},
                 Callback<> onAllAnimationsComplete = {});
    bool IsFlying() const { return _flightsInAir > 0; }

    /// The split that `Animate` uses.
    Split CalculateCost(int count) const;
    /// Tens, or as near as `maxSprites` allows.
    Split Calculate(int count) const;

private:
    void EndFlight(GUIPlayerResourceParticleAnimator& flight);

    Ref<RectTransform> _target;
    Ref<GameObjectPool> _pool;
    int _flightsInAir = 0;
};
