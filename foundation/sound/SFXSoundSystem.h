/// Holds every named sound, and keeps every source at the volume that the player has chosen.
#pragma once

#include <map>

#include "foundation/settings/SettingsDataProvider.h"

class AudioSource;
class SFXAudioSource;
struct SFXAudioConfig;
struct SFXConfigsSet;

/// The first one, a top-level object, survives scene loads; later ones remove themselves.
class SFXSoundSystem final : public Component, public ISettingsDataProviderObserver {
public:
    Required<AudioSource> mainThemeAudioSource{"mainThemeAudioSource"};
    const SFXConfigsSet* configsSet = nullptr;

    /// Null until one has been created.
    static SFXSoundSystem* Instance() { return _instance; }

    /// Until this is called, everything is silent.
    void Init(SettingsDataProvider& settingsDataProvider);

    void RegisterAudioSource(SFXAudioSource& source);
    void UnregisterAudioSource(SFXAudioSource& source);
    float GetVolume(const SFXAudioSource& source) const;
    void UpdateConfigs();

    void SettingsDataProviderOnSoundVolumeChanged(SettingsDataProvider& provider, float newVolume) override;
    void SettingsDataProviderOnMusicVolumeChanged(SettingsDataProvider& provider, float newVolume) override;

protected:
    void WhenCreated() override;

private:
    static inline Ref<SFXSoundSystem> _instance;

    float _currentSoundVolume = 0;
    float _currentMusicVolume = 0;
    std::vector<Ref<SFXAudioSource>> _registeresSources;
    std::map<std::string, const SFXAudioConfig*> _configs;
};
