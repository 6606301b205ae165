#include "foundation/sound/SFXAudioConfig.h"

#include "foundation/config/Configs.h"
#include "foundation/extensions/EnumerableExtensions.h"

AudioClip SFXAudioConfig::AudioClip() const {
    return isRandomFromArray ? EnumerableExtensions::RandomObject(clips) : clip;
}

void SFXAudioConfig::Members(JsonMembers& member) {
    Configs::ReadNonEmpty(member, "configName", configName);
    member("isRandomFromArray", isRandomFromArray);
    member("clips", clips);
    member("clip", clip);
    member("volume", volume);
    member("rolloffMode", rolloffMode);
    Configs::ReadRange(member, "minDistance", minDistance, "maxDistance", maxDistance);
}

void SFXConfigsSet::Members(JsonMembers& member) {
    member("configs", configs);
}
