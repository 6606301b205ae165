/*
 * Reads a fade's easing and its duration, which may be 0 but not exceed the view limit.
 */
#include "foundation/config/views/FadeAlphaAnimationConfig.h"

#include "foundation/config/Configs.h"
#include "platform/storage/JsonRecord.h"

void FadeAlphaAnimationConfig::Members(JsonMembers& member) {
    Configs::ReadBounded(member, "duration", duration, 0.0f, Configs::Most::ViewSeconds);
    member("ease", ease);
}
