/// One shower. Its object is where the prisoner stands.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class SFXAudioSource;

enum class ShampooType;

class ShowerCabin final : public Component {
public:
    Required<SceneObject> waterEffect{"waterEffect"};
    Required<SFXAudioSource> sfxAudioSource{"sfxAudioSource"};
    // Either list may be empty. An object put in both ends up following the luxury test, since
    // Init goes through that list last.
    std::vector<SceneObject*> regularEffectObjects;
    std::vector<SceneObject*> luxuryEffectObjects;

    void Init(ShampooType shampooType);
    void SetEffectActive(bool isActive);
};
