#include "foundation/config/views/FadeMoveAnimationConfig.h"

#include "platform/storage/JsonRecord.h"

void FadeMoveAnimationConfig::Members(JsonMembers& member) {
    member("ease", ease);
    member("duration", duration);
    member("invisibleScale", invisibleScale);
}
