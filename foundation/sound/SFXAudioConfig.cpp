#include "foundation/sound/SFXAudioConfig.h"

#include "foundation/config/Configs.h"
#include "foundation/extensions/EnumerableExtensions.h"

namespace {

/// A sound that plays everywhere, such as the music, is heard from 500 m away: well beyond the prison's walls.
constexpr float AudibleMetres = 1000;

} // namespace

AudioClip SFXAudioConfig::AudioClip() const {
    return isRandomFromArray ? EnumerableExtensions::RandomObject(clips) : clip;
}

void SFXAudioConfig::Members(JsonMembers& member) {
    Configs::ReadNonEmpty(member, "configName", configName);
    member("isRandomFromArray", isRandomFromArray);
    member("clips", clips);
    member("clip", clip);
    Configs::ReadBounded(member, "volume", volume, 0.0f, 1.0f);
    member("rolloffMode", rolloffMode);
    Configs::ReadRange(member, "minDistance", minDistance, "maxDistance", maxDistance, AudibleMetres);
}

void SFXConfigsSet::Members(JsonMembers& member) {
    member("configs", configs);
}
