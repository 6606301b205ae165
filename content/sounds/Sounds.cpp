/*
 * Attaches sounds to scene objects and sets up the object that holds the sound system and the
 * theme. AddSound and AddTapSound both go through AddSource, which checks the name against the
 * config set and then adds an AudioSource together with the component that refers to the sound by
 * name. Interface sounds aren't spatial; environmental ones are.
 */
#include "content/sounds/Sounds.h"

#include "foundation/config/Configs.h"
#include "foundation/sound/SFXAudioConfig.h"
#include "foundation/sound/SFXGUITapAudioSource.h"
#include "foundation/sound/SFXSoundSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace Content {
namespace {

template <class Source>
Source& AddSource(SceneObject& object, const std::string& name, SFXAudioType type) {
    const auto& configs = Configs::Get<SFXConfigsSet>().configs;
    // A missing name is only logged. The source is still made with it, so callers get a valid
    // reference either way.
    if (std::ranges::find(configs, name, &SFXAudioConfig::configName) == configs.end()) {
        Log::Error("assets/config/SFXConfigsSet.json: configs has no sound named \"{}\"", name);
    }
    // Carries the component out of the lambda, which has to have run before the return below.
    Source* source = nullptr;
    Scene::Build([&] {
        object.Add<AudioSource>().isSpatial = type == SFXAudioType::Environmental;
        source = &object.Add<Source>();
        source->configName = name;
        source->audioType = type;
    });
    return *source;
}

} // namespace

SFXAudioSource& AddSound(SceneObject& object, const std::string& name, bool spatial) {
    // The child is named after the sound, "Reward" becoming "Reward Sound".
    return AddSource<SFXAudioSource>(object.AddChild(name + " Sound"), name,
                                     spatial ? SFXAudioType::Environmental : SFXAudioType::GUI);
}

void AddTapSound(SceneObject& element, const std::string& name) {
    // Goes on the element itself rather than on a child, unlike AddSound.
    AddSource<SFXGUITapAudioSource>(element, name, SFXAudioType::GUI);
}

void BuildSoundSystem() {
    SceneObject& object = SceneObject::Create("Sound System");
    auto& system = object.Add<SFXSoundSystem>();
    system.configsSet = &Configs::Get<SFXConfigsSet>();

    auto& theme = object.Add<AudioSource>();
    theme.clip = AudioClip::Named("Theme");
    theme.loop = true;
    theme.playWhenEnabled = true;
    // Silent until the player's own volume has been read.
    theme.volume = 0;
    system.mainThemeAudioSource = theme;
}

} // namespace Content
