/// A named sound: its clips, how loud it is and how it fades with distance.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

class JsonMembers;

struct SFXAudioConfig {
    std::string configName;
    bool isRandomFromArray = false;
    std::vector<::AudioClip> clips;
    ::AudioClip clip;
    float volume = 1;
    RolloffMode rolloffMode = RolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;

    /// `clip`, or one of `clips` drawn anew each time.
    ::AudioClip AudioClip() const;
    void Members(JsonMembers& member);
};

struct SFXConfigsSet {
    std::vector<SFXAudioConfig> configs;

    void Members(JsonMembers& member);
};
