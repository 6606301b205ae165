/*
 * Init shows one set of effect objects and hides the other, and a type that is neither hides both;
 * SetEffectActive runs the water and the looped sound together.
 */
#include "world/furniture/ShowerCabin.h"

#include "foundation/sound/SFXAudioSource.h"
#include "player/objects/Supplies.h"

void ShowerCabin::Init(ShampooType shampooType) {
    for (SceneObject* object : regularEffectObjects) object->SetActive(shampooType == ShampooType::Regular);
    for (SceneObject* object : luxuryEffectObjects) object->SetActive(shampooType == ShampooType::Luxury);
}

void ShowerCabin::SetEffectActive(bool isActive) {
    waterEffect->SetActive(isActive);
    if (isActive) {
        sfxAudioSource->PlayLoop();
    } else {
        sfxAudioSource->Stop();
    }
}
