/*
 * Ties each quest field to its key in JSON records.
 */
#include "world/quests/QuestData.h"

#include "platform/storage/JsonRecord.h"

void QuestData::Members(JsonMembers& member) {
    member("id", id);
    member("title", title);
    member("type", type);
    member("owner", owner);
}
