/*
 * Answers a blow to a bag with a sound and an animation.
 */
#include "world/facilities/PunchingBagsCourt.h"

#include "characters/combat/IFighter.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/animation/Animator.h"

void PunchingBag::TakeHit(AttackType attackType) {
    const bool isSeries = attackType == AttackType::Series;
    if (isSeries) {
        // The series sound covers two blows.
        _isSeriesSoundPlayed = !_isSeriesSoundPlayed;
        // Of four series hits, the first and third sound.
        if (_isSeriesSoundPlayed) seriesHitAudioSource->Play();
    } else {
        singleHitAudioSource->Play();
    }
    // A trigger not yet consumed stays set and could play the old reaction after the new one.
    if (!_lastTrigger.empty()) animator->ResetTrigger(_lastTrigger);
    _lastTrigger = isSeries ? "Quick" : "Strong";
    animator->SetTrigger(_lastTrigger);
}
