/*
 * Plays effects in three ways. Smell and sleep are copied once in WhenCreated and then switched on
 * and off, so it must run before their setters. Hit, knocked and clothes effects replay one
 * existing emitter, while splash and fire make a new copy for each call.
 */
#include "characters/body/PrisonerEffects.h"

#include "foundation/extensions/EnumerableExtensions.h"
#include "platform/particles/ParticleEmitter.h"

namespace {

void SetEffectActive(ParticleEmitter& effect, bool isActive) {
    effect.Node().SetActive(isActive);
    if (isActive) {
        effect.Play();
    } else {
        effect.Stop();
    }
}

} // namespace

void PrisonerEffects::WhenCreated() {
    SetEffectActive(*poisonEffect, false);
    for (SceneObject* point : poisonPoints) _poisonEffects.push_back(&poisonEffect->Clone(point));
    SetEffectActive(*sleepEffect, false);
    _sleepEffect = sleepEffect->Clone(sleepPoint);
}

void PrisonerEffects::PlayHitEffect(Vec3 position) {
    // Needs at least one hit point, as the minimum of an empty range is undefined.
    const SceneObject* nearest = std::ranges::min(
        hitPoints, {}, [&](const SceneObject* point) { return glm::distance(point->Position(), position); });
    SceneObject* place = EnumerableExtensions::RandomObject(nearest->Children());
    ParticleEmitter* effect = EnumerableExtensions::RandomObject(hitEffects);
    // The emitter is moved, not copied: a second hit that draws the same one takes it away from
    // the first place.
    effect->Node().SetParent(place, KeepPose::Local);
    // Clears the offset and turn left from before, so the effect sits exactly on its new parent.
    effect->Node().SetLocalPosition({});
    effect->Node().SetLocalEulerAngles({});
    effect->Play();
}

void PrisonerEffects::PlayKnockedEffect() {
    knockedEffect->Play();
}

void PrisonerEffects::StopKnockedEffect() {
    knockedEffect->Stop();
}

void PrisonerEffects::SetSmellEffectActive(bool isActive) {
    for (ParticleEmitter* effect : _poisonEffects) SetEffectActive(*effect, isActive);
}

void PrisonerEffects::SetSleepEffectActive(bool isActive) {
    SetEffectActive(*_sleepEffect, isActive);
}

void PrisonerEffects::PlayFoofSplashEffect() {
    _foofSplashEffect = foofSplashEffect->Clone(foofSplashPoint);
    _foofSplashEffect->Play();
}

void PrisonerEffects::PlayClothesChangedEffect() {
    clothesChangedEffect->Play();
}

void PrisonerEffects::PlayFireEffect() {
    fireEffect->Clone(firePoint).Play();
}
