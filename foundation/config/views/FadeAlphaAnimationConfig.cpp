#include "foundation/config/views/FadeAlphaAnimationConfig.h"

#include "platform/storage/JsonRecord.h"

void FadeAlphaAnimationConfig::Members(JsonMembers& member) {
    member("duration", duration);
    member("ease", ease);
}
