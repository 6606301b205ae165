/*
 * Ties the records of the main save to their JSON names, and refuses counts out of range and skin
 * styles that do not exist. The root passes its lists on, and the records in them name and check
 * their own fields.
 */
#include "foundation/data/records/GameData.h"

#include "foundation/data/SaveFiles.h"

using SaveFiles::CountMember;

namespace {

// Turns each value into its name and parses that back, so one that no enumerator stands for makes
// the whole result false.
template <NamedEnum... Enums>
bool AreMembers(Enums... values) {
    return (ParseEnum<Enums>(EnumName(values)).has_value() && ...);
}

} // namespace

void GameDatas::PrisonerData::Members(JsonMembers& member) {
    CountMember(member, "ID", id);
    member("Name", name);
    member("IsAccepted", isAccepted);
    member("Skin", skin);
    // Has to come after the skin is read, as it judges the values now in `skin`.
    member.Check("Skin",
                 AreMembers(skin.bodyStyle, skin.eyebrowsStyle, skin.hairStyle, skin.headStyle, skin.noseStyle,
                            skin.skinColor, skin.hairColor),
                 "has a style that does not exist");
    CountMember(member, "Rehabilitation", rehabilitation);
}

void CellData::Members(JsonMembers& member) {
    member("CellId", cellId);
    // Not a `CountMember`: its lower bound of 0 would refuse the -1 of an empty slot.
    member("FirstPrisonerID", firstPrisonerID);
    member("SecondPrisonerID", secondPrisonerID);
}

void BuildingData::Members(JsonMembers& member) {
    member("id", id);
}

void IncomeObjectData::Members(JsonMembers& member) {
    member("ObjectId", objectId);
    CountMember(member, "IncomePerDay", incomePerDay);
}

void GameData::Members(JsonMembers& member) {
    member("prisoners", prisoners);
    member("cells", cells);
    member("builtBuildingsData", builtBuildingsData);
    member("builtIncomeObjectsData", builtIncomeObjectsData);
    member("purchasedStatues", purchasedStatues);
    CountMember(member, "money", money);
    CountMember(member, "nextPrisonerId", nextPrisonerId);
    CountMember(member, "levelNumber", levelNumber);
    CountMember(member, "currentTokens", currentTokens);
    CountMember(member, "prisonLevel", prisonLevel);
    CountMember(member, "prisonersReleased", prisonersReleased);
    CountMember(member, "currentDay", currentDay);
    member("currentStatueName", currentStatueName);
}
