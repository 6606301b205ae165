/// A guitar, with the music and the notes that come from it while it is played.
#pragma once

#include "player/objects/PickableObject.h"

class ParticleEmitter;

class Guitar final : public PickableObject {
public:
    Required<SFXAudioSource> sfxAudioSource{"sfxAudioSource"};
    Required<ParticleEmitter> effect{"effect"};

    void SetEffectActive(bool isActive);
};
