#include "characters/staff/StaffDialoguesConfig.h"

#include "JsonRecord.h"

void StaffDialoguesConfig::Members(JsonMembers& member) {
    member("britStockLine", britStockLine);
    member("bossStockLine", bossStockLine);
    member("britAcceptDialogue", britAcceptDialogue);
}
