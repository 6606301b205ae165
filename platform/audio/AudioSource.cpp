/*
 * Starts and stops voices in the engine's mixer, and keeps no playing state of its own. A source
 * has at most one voice of its own clip but any number of one-shots.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"

namespace {

void StopVoices(const AudioSource* source, bool withOneShots) {
    std::erase_if(Engine::Get<AudioMixer>().voices,
                  [=](const Voice& voice) { return voice.source == source && (withOneShots || !voice.isOneShot); });
}

} // namespace

void AudioSource::Play() {
    // Spares the one-shots, so a restart does not cut them off.
    StopVoices(this, false);
    Engine::Get<AudioMixer>().Start(*this, clip, false, 1);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    Engine::Get<AudioMixer>().Start(*this, shot, true, volumeScale);
}

void AudioSource::Stop() {
    StopVoices(this, true);
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(Engine::Get<AudioMixer>().voices,
                               [this](const Voice& voice) { return voice.source == this; });
}

void AudioSource::WhenEnabled() {
    if (playWhenEnabled) Play();
}

void AudioSource::WhenDisabled() {
    // One-shots ring on after the object is disabled.
    StopVoices(this, false);
}
