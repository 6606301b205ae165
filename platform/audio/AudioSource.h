/// Plays sounds from its object's place. Its state follows real time whether or not there is a sound device.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/NamedEnum.h"
#include "platform/scene/Component.h"

/// How a spatial source fades between its two distances. `Custom` is an S-shaped curve.
NAMED_ENUM(RolloffMode, Logarithmic, Linear, Custom);

class AudioSource final : public Component {
public:
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playWhenEnabled = false;
    /// A spatial source is at full volume within `minDistance` and fades to silence at `maxDistance`.
    bool isSpatial = false;
    RolloffMode rolloffMode = RolloffMode::Linear;
    float minDistance = 1;
    float maxDistance = 20;

    /// Starts `clip` from its beginning.
    void Play();
    /// Overlaps whatever else is playing, and works on an inactive object too.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    /// Stops the one-shots as well.
    void Stop();
    bool IsPlaying() const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};
