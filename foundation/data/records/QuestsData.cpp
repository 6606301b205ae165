/*
 * Maps the quests to JSON: an active one keeps its owner beside the id, a completed one is an id
 * alone.
 */
#include "foundation/data/records/QuestsData.h"

#include "platform/storage/JsonRecord.h"
#include "world/quests/QuestData.h"

void QuestSaveData::Members(JsonMembers& member) {
    member("ID", id);
    member("Owner", owner);
}

void QuestsData::Members(JsonMembers& member) {
    member("ActiveQuestsData", activeQuestsData);
    member("CompletedQuestsId", completedQuestsId);
}
