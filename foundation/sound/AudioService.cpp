/*
 * Looks up a named sound and plays it in one of two ways. A plain sound goes through the shared
 * interface source and cannot be stopped by name. A stoppable one gets a child object with its own
 * source, kept in a map by name so that StopSound can find it.
 */
#include "foundation/sound/AudioService.h"

#include "foundation/extensions/ListExtensions.h"
#include "platform/core/Log.h"

namespace Audio {

void AudioService::SetUIMuted(bool isUIMute) {
    _isUIMute = isUIMute;
    uiAudioSource->mute = isUIMute;
}

void AudioService::AddListener(IAudioServiceListener* listener) {
    if (!Contains(_listeners, listener)) _listeners.emplace_back(listener);
}

void AudioService::RemoveListener(IAudioServiceListener* listener) {
    RemoveFirst(_listeners, listener);
}

void AudioService::PlayUISound(const std::string& soundName, bool isStoppable, bool isLooped) {
    const AudioConfig* config = ListExtensions::FindBy(configs, &AudioConfig::name, soundName);
    if (!config) return Log::Error("AudioService: Can't find config for name {}", soundName);
    // One-shots return here, so isLooped has no effect on them.
    if (!isStoppable) return uiAudioSource->PlayOneShot(config->audioClip, config->volume);

    AudioSource& source = stoppableUIAudioSourcesContainer->AddChild(soundName).Add<AudioSource>();
    source.mute = uiAudioSource->mute;
    source.pitch = uiAudioSource->pitch;
    source.clip = config->audioClip;
    source.loop = isLooped;
    source.volume = config->volume;
    source.Play();
    // The first play of a name finds an empty entry and has nothing to remove. Later ones take the
    // old source out as the new one goes in.
    if (AudioSource* earlier = std::exchange(_stoppableUIAudioSources[soundName], source)) {
        earlier->Stop();
        earlier->Node().Destroy();
    }
}

void AudioService::StopSound(const std::string& soundName) {
    const auto source = _stoppableUIAudioSources.find(soundName);
    if (source == _stoppableUIAudioSources.end())
        return Log::Error("AudioSource: There is no stoppable audio source for soundName {}", soundName);
    // The stopped source stays in the map until the next stoppable play of its name destroys it.
    source->second->Stop();
}

} // namespace Audio
