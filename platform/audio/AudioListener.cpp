/*
 * Volume and pause are static because they belong to the engine's one mixer: they apply to all
 * voices and can be set before any listener exists.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"

float AudioListener::Volume() {
    return Engine::Get<AudioMixer>().volume;
}

void AudioListener::SetVolume(float volume) {
    Engine::Get<AudioMixer>().volume = volume;
}

bool AudioListener::IsPaused() {
    return Engine::Get<AudioMixer>().isPaused;
}

void AudioListener::SetPaused(bool paused) {
    Engine::Get<AudioMixer>().isPaused = paused;
}

void AudioListener::WhenEnabled() {
    Engine::Get<AudioMixer>().listener = this;
}
