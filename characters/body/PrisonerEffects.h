/// The particle effects on a prisoner's body.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class ParticleEmitter;

class PrisonerEffects final : public Component {
public:
    // A template: it is switched off at creation, and its copies are what is shown.
    Required<ParticleEmitter> poisonEffect{"poisonEffect"};
    // Each point gets one copy of the poison effect.
    std::vector<SceneObject*> poisonPoints;
    /// Each has children, at one of which a hit near it is shown.
    std::vector<SceneObject*> hitPoints;
    // A shared pool from which each hit draws one at random and moves it to the place struck.
    std::vector<ParticleEmitter*> hitEffects;
    Required<ParticleEmitter> knockedEffect{"knockedEffect"};
    Required<ParticleEmitter> clothesChangedEffect{"clothesChangedEffect"};
    Required<ParticleEmitter> foofSplashEffect{"foofSplashEffect"};
    Required<SceneObject> foofSplashPoint{"foofSplashPoint"};
    Required<ParticleEmitter> sleepEffect{"sleepEffect"};
    Required<SceneObject> sleepPoint{"sleepPoint"};
    Required<ParticleEmitter> fireEffect{"fireEffect"};
    Required<SceneObject> firePoint{"firePoint"};

    // The position is in world space, as it is compared with the world positions of the hit
    // points.
    void PlayHitEffect(Vec3 position);
    void PlayKnockedEffect();
    void StopKnockedEffect();
    void SetSmellEffectActive(bool isActive);
    void SetSleepEffectActive(bool isActive);
    void PlayFoofSplashEffect();
    void PlayClothesChangedEffect();
    void PlayFireEffect();

private:
    void WhenCreated() override;

    // One for each poison point, in the same order; empty until WhenCreated has run.
    std::vector<ParticleEmitter*> _poisonEffects;
    Ref<ParticleEmitter> _sleepEffect;
    // The latest copy only; each splash replaces it.
    Ref<ParticleEmitter> _foofSplashEffect;
};
