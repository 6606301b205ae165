/// Plays a named sound through the `AudioSource` on its own object, at the player's volume.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class AudioSource;
class SFXSoundSystem;
struct SFXAudioConfig;

enum class SFXAudioType { GUI, MainTheme, Environmental };

/// With a name that the sound system does not know, or with no sound system, it stays silent.
class SFXAudioSource : public Component {
public:
    std::string configName;
    SFXAudioType audioType = SFXAudioType::GUI;

    /// Registers with the sound system, once.
    void Init();

    /// Overlaps what is already playing.
    void Play();
    void PlayLoop();
    void Stop();

    /// Applies the configuration and the current volume to the player.
    void UpdateConfig();
    void SetAudioSource(AudioSource& player);
    void SetConfig(const SFXAudioConfig& config);

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    Ref<AudioSource> _audioSource;
    const SFXAudioConfig* _config = nullptr;
    Ref<SFXSoundSystem> _soundSystem;
};
