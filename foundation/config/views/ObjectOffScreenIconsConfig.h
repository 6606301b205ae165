/// The pictures of the markers over objects.
#pragma once

#include "platform/core/NamedEnum.h"
#include "platform/pictures/Sprite.h"

class JsonMembers;

// A new type needs a sprite below, a case in GetSpriteForType and a line in Members.
NAMED_ENUM(ObjectOffscreenIconType, Take, Lock, Unlock, Alarm, Give, CombatTarget);

struct ObjectOffScreenIconsConfig {
    Sprite takeSprite, lockSprite, unlockSprite, alarmSprite, giveSprite, combatTargetSprite;

    // Throws `std::out_of_range` for a value that is not a named type.
    Sprite GetSpriteForType(ObjectOffscreenIconType type) const;
    void Members(JsonMembers& member);
};
