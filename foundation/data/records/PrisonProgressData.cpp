/*
 * Maps the day's progress to JSON: the root names the player's room, and each entry of its list
 * names its own fields.
 */
#include "foundation/data/records/PrisonProgressData.h"

#include "platform/storage/JsonRecord.h"

void PrisonerProgressData::Members(JsonMembers& member) {
    member("PrisonerId", prisonerId);
    member("RoomId", roomId);
    member("RegularBehaviorId", regularBehaviorId);
}

void PrisonProgressData::Members(JsonMembers& member) {
    member("PlayerRoomId", playerRoomId);
    member("PrisonersDayProgressData", prisonersDayProgressData);
}
