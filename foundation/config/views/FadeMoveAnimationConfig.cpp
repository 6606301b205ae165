/*
 * Reads a slide's easing, its duration and the scale used while hidden.
 */
#include "foundation/config/views/FadeMoveAnimationConfig.h"

#include "foundation/config/Configs.h"
#include "platform/storage/JsonRecord.h"

void FadeMoveAnimationConfig::Members(JsonMembers& member) {
    member("ease", ease);
    Configs::ReadBounded(member, "duration", duration, 0.0f, Configs::Most::ViewSeconds);
    // Values above 1 are allowed too, up to 10.
    Configs::ReadBounded(member, "invisibleScale", invisibleScale, 0.0f, 10.0f);
}
