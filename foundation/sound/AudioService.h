/// A simple player of named interface sounds, for scenes without the sound system.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"

class IAudioServiceListener {
public:
    virtual ~IAudioServiceListener() = default;

    virtual void AudioSettingsUpdated(bool isSoundMuted, bool isMusicMuted) = 0;
};

namespace Audio {

struct AudioConfig {
    std::string name;
    AudioClip audioClip;
    float volume = 0;
};

class AudioService final : public Component {
public:
    Required<AudioSource> mainThemeAudioSource{"mainThemeAudioSource"};
    Required<AudioSource> uiAudioSource{"uiAudioSource"};
    Required<SceneObject> stoppableUIAudioSourcesContainer{"stoppableUIAudioSourcesContainer"};
    std::vector<AudioConfig> configs;

    void SetUIMuted(bool isUIMute);
    void AddListener(IAudioServiceListener* listener);
    void RemoveListener(IAudioServiceListener* listener);

    /// A stoppable sound replaces an earlier one of its name, and only such a one can loop.
    void PlayUISound(const std::string& soundName, bool isStoppable = false, bool isLooped = false);
    void StopSound(const std::string& soundName);
    void PlayMainTheme() { mainThemeAudioSource->Play(); }

private:
    void WhenStarted() override { SetUIMuted(_isUIMute); }

    std::map<std::string, Ref<AudioSource>> _stoppableUIAudioSources;
    std::vector<Ref<IAudioServiceListener>> _listeners;
    bool _isUIMute = false;
};

} // namespace Audio
