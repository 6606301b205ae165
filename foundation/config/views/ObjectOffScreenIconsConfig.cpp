/*
 * Gives the sprite for a marker type, each type having a field of its own that Members ties to a
 * JSON key.
 */
#include "foundation/config/views/ObjectOffScreenIconsConfig.h"

#include <stdexcept>

#include "platform/storage/JsonRecord.h"

Sprite ObjectOffScreenIconsConfig::GetSpriteForType(ObjectOffscreenIconType type) const {
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a type added without a sprite.
    switch (type) {
        case ObjectOffscreenIconType::Take: return takeSprite;
        case ObjectOffscreenIconType::Lock: return lockSprite;
        case ObjectOffscreenIconType::Unlock: return unlockSprite;
        case ObjectOffscreenIconType::Alarm: return alarmSprite;
        case ObjectOffscreenIconType::Give: return giveSprite;
        case ObjectOffscreenIconType::CombatTarget: return combatTargetSprite;
    }
    // Reached only by a value outside the named types, such as one cast from a number.
    throw std::out_of_range("type is out of range: " + EnumName(type));
}

void ObjectOffScreenIconsConfig::Members(JsonMembers& member) {
    member("takeSprite", takeSprite);
    member("lockSprite", lockSprite);
    member("unlockSprite", unlockSprite);
    member("alarmSprite", alarmSprite);
    member("giveSprite", giveSprite);
    member("combatTargetSprite", combatTargetSprite);
}
