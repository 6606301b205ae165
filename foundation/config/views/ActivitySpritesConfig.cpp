/*
 * Finds the picture for an object that a prisoner asks for, either directly or through his
 * activity. GetSpriteForActionTaskType turns the activity into an object and hands it to
 * GetSprite, which searches the list described by Members.
 */
#include "foundation/config/views/ActivitySpritesConfig.h"

#include <stdexcept>

#include "characters/interaction/ExpectedObject.h"
#include "foundation/config/prisoners/ActionTaskData.h"
#include "foundation/extensions/ListExtensions.h"
#include "platform/storage/JsonRecord.h"

void ExpectedObjectSpriteData::Members(JsonMembers& member) {
    member("type", type);
    member("sprite", sprite);
}

Sprite ActivitySpritesConfig::GetSprite(ExpectedObject type) const {
    const auto* data = ListExtensions::FindBy(expectedObjectsSpriteData, &ExpectedObjectSpriteData::type, type);
    // An object without a record gives an empty sprite and no error, unlike an activity without an
    // object.
    return data ? data->sprite : Sprite();
}

Sprite ActivitySpritesConfig::GetSpriteForActionTaskType(ActionTaskType actionTaskType) const {
    switch (actionTaskType) {
        case ActionTaskType::Read: return GetSprite(ExpectedObject::Book);
        case ActionTaskType::PlayGuitar: return GetSprite(ExpectedObject::Guitar);
        // Both exercises ask for the same object, so they show the same picture.
        case ActionTaskType::HorizontalBars:
        case ActionTaskType::Barbells: return GetSprite(ExpectedObject::Bandages);
        case ActionTaskType::Boxing: return GetSprite(ExpectedObject::Gloves);
        case ActionTaskType::Basketball: return GetSprite(ExpectedObject::BasketBall);
        // Parcel, CallOnPhone and Darts have no object here, so callers must sort them out first.
        default: throw std::out_of_range("actionTaskType is out of range: " + EnumName(actionTaskType));
    }
}

void ActivitySpritesConfig::Members(JsonMembers& member) {
    member("expectedObjectsSpriteData", expectedObjectsSpriteData);
}
