#include "player/objects/Guitar.h"

#include "platform/particles/ParticleEmitter.h"

void Guitar::SetEffectActive(bool isActive) {
    // Switching the emitter off stops it.
    effect->Node().SetActive(isActive);
    if (isActive) effect->Play();
}
