/// Puts sounds into the scene. Their names are those of assets/config/SFXConfigsSet.json.
#pragma once

#include <string>

class SceneObject;
class SFXAudioSource;

namespace Content {

/// On a child of `object`, so that one object can have several. An unknown name is reported.
SFXAudioSource& AddSound(SceneObject& object, const std::string& name, bool spatial = true);

/// Makes an interface element click when it is released.
void AddTapSound(SceneObject& element, const std::string& name = "Button Tap");

/// The sound system, playing the theme.
void BuildSoundSystem();

} // namespace Content
