/// Keeps track of every sound that is playing and of how it reaches the listener. Only the platform uses it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

struct Voice {
    /// Never used twice.
    std::uint64_t id = 0;
    Ref<AudioSource> source;
    AudioClip clip;
    bool isOneShot = false;
    float volumeScale = 1;
    float secondsPlayed = 0;

    bool IsLooping() const { return !isOneShot && source->loop; }
};

class AudioMixer final : public Object {
public:
    AudioMixer();

    void Start(AudioSource& source, const AudioClip& clip, bool isOneShot, float volumeScale);
    float GainOf(const Voice& voice) const;
    /// A unit vector in the listener's space, or zero for a sound from everywhere.
    Vec3 DirectionOf(const Voice& voice) const;

    std::vector<Voice> voices;
    Ref<AudioListener> listener;
    float volume = 1;
    bool isPaused = false;

private:
    void Advance();

    std::uint64_t _lastId = 0;
};
