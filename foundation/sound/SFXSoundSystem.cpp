/*
 * Holds the configurations by name, the list of live sources and the two current volumes. A source
 * registers itself and gets its configuration back, and from then on asks here for its volume. A
 * change in the settings updates the stored volume first and then has the sources apply it. Init
 * connects the settings and must run for their changes to arrive.
 */
#include "foundation/sound/SFXSoundSystem.h"

#include "foundation/logging/DTDebug.h"
#include "foundation/sound/SFXAudioConfig.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/core/Log.h"

void SFXSoundSystem::WhenCreated() {
    if (_instance) {
        // At once, so that its theme is not heard over the first one's.
        Node().SetActive(false);
        return Node().Destroy();
    }
    _instance = this;
    Node().KeepAcrossLoads();
    for (const SFXAudioConfig& config : configsSet->configs) {
        // On a duplicate name the first configuration stays and the later one is only reported.
        // The map points into the set's list, which must therefore not grow or move afterwards.
        if (!_configs.emplace(config.configName, &config).second) {
            Log::Error("SFX Config with name {} is duplicated in SXF Config Set", config.configName);
        }
    }
}

void SFXSoundSystem::Init(SettingsDataProvider& settingsDataProvider) {
    settingsDataProvider.AddObserver(this);
    const SettingsData settings = settingsDataProvider.GetSettingsData();
    // Both volumes must be in place before UpdateConfigs, as the sources read them through
    // GetVolume.
    _currentSoundVolume = settings.soundVolume;
    _currentMusicVolume = settings.musicVolume;
    mainThemeAudioSource->volume = _currentMusicVolume;
    UpdateConfigs();
}

void SFXSoundSystem::RegisterAudioSource(SFXAudioSource& source) {
    if (Contains(_registeresSources, &source))
        return DTDebug::Log("SFXAudioSource already exists in the registered sources list", DTLogLayers::Audio);
    // A source with an unknown name stays registered but gets no configuration.
    _registeresSources.emplace_back(source);

    const auto config = _configs.find(source.configName);
    if (config == _configs.end())
        return DTDebug::Log("Can't find SFX Config with name " + source.configName, DTLogLayers::Audio);
    // The player is swapped first, so that SetConfig applies the volume to the theme's shared
    // player and not to the source's own.
    if (source.audioType == SFXAudioType::MainTheme) source.SetAudioSource(*mainThemeAudioSource);
    source.SetConfig(*config->second);
}

void SFXSoundSystem::UnregisterAudioSource(SFXAudioSource& source) {
    if (!RemoveFirst(_registeresSources, &source))
        DTDebug::Log("SFXAudioSource doesn't exist in the registered sources list", DTLogLayers::Audio);
}

float SFXSoundSystem::GetVolume(const SFXAudioSource& source) const {
    return source.audioType == SFXAudioType::MainTheme ? _currentMusicVolume : _currentSoundVolume;
}

void SFXSoundSystem::UpdateConfigs() {
    // The loop below uses each pointer unchecked, so sources that are gone must leave the list
    // first.
    RemoveGone(_registeresSources);
    for (SFXAudioSource* source : _registeresSources) source->UpdateConfig();
}

void SFXSoundSystem::SettingsDataProviderOnSoundVolumeChanged(SettingsDataProvider&, float newVolume) {
    _currentSoundVolume = newVolume;
    UpdateConfigs();
}

void SFXSoundSystem::SettingsDataProviderOnMusicVolumeChanged(SettingsDataProvider&, float newVolume) {
    _currentMusicVolume = newVolume;
    for (SFXAudioSource* source : _registeresSources) {
        // The list is not cleared of gone sources on this path, hence the null check.
        if (!source || source->audioType != SFXAudioType::MainTheme) continue;
        source->UpdateConfig();
        break;
    }
    mainThemeAudioSource->volume = newVolume;
}
