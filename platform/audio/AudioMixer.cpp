/*
 * Holds the list of playing voices, which sources add to and remove from. Once a frame, in the
 * audio phase, Advance drops the finished ones and moves the rest on. Gain and direction are
 * worked out on request from where source and listener are then.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace {

// From 1 to 20 metres, a distance of 5.75 leaves 0.75: Linear gives 0.75, Custom 0.84 and
// Logarithmic 0.13.
float Rolloff(const AudioSource& source, float distance) {
    const float left = 1 - Math::InverseLerp(source.minDistance, source.maxDistance, distance);
    switch (source.rolloffMode) {
        case RolloffMode::Logarithmic: return left * source.minDistance / std::max(distance, source.minDistance);
        case RolloffMode::Custom: return left * left * (3 - 2 * left);
        default: return left;
    }
}

} // namespace

AudioMixer::AudioMixer() {
    Engine::On(FramePhase::Audio) += {this, &AudioMixer::Advance};
}

void AudioMixer::Start(AudioSource& source, const AudioClip& clip, bool isOneShot, float volumeScale) {
    if (clip) voices.push_back({++_lastId, source, clip, isOneShot, volumeScale});
}

float AudioMixer::GainOf(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    const float gain = source.mute ? 0 : volume * source.volume * voice.volumeScale;
    if (!source.isSpatial || !listener) return gain;
    return gain * Rolloff(source, glm::distance(source.Node().Position(), listener->Node().Position()));
}

Vec3 AudioMixer::DirectionOf(const Voice& voice) const {
    if (!voice.source->isSpatial || !listener) return Vec3(0);
    return Math::Normalized(listener->Node().InverseTransformPoint(voice.source->Node().Position()));
}

void AudioMixer::Advance() {
    // Tested before the time is added, so that even a sound shorter than the frame gets to the speakers.
    std::erase_if(voices, [](const Voice& voice) {
        // An empty source is tested first, since IsLooping reads through it.
        return !voice.source || (!voice.IsLooping() && voice.secondsPlayed >= voice.clip.Seconds());
    });
    if (isPaused) return;
    // Counts seconds of the clip, not of the clock: at pitch 2 a clip is over in half its length.
    for (Voice& voice : voices) voice.secondsPlayed += Time::UnscaledDelta() * voice.source->pitch;
}
