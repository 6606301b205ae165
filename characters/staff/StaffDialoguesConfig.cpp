/*
 * Maps the three dialogues to their JSON keys, which must match the stored data.
 */
#include "characters/staff/StaffDialoguesConfig.h"

#include "platform/storage/JsonRecord.h"

void StaffDialoguesConfig::Members(JsonMembers& member) {
    member("britStockLine", britStockLine);
    member("bossStockLine", bossStockLine);
    member("britAcceptDialogue", britAcceptDialogue);
}
