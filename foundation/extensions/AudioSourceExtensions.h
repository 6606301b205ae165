/// Varying a sound.
#pragma once

#include <vector>

#include "foundation/extensions/EnumerableExtensions.h"
#include "platform/audio/AudioSource.h"

namespace AudioSourceExtensions {

/// As a one-shot. Nothing plays when there are none.
inline void PlayRandomClip(AudioSource& source, const std::vector<AudioClip>& clips) {
    if (!clips.empty()) source.PlayOneShot(EnumerableExtensions::RandomObject(clips));
}

} // namespace AudioSourceExtensions
