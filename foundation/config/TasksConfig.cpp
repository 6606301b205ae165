/*
 * Reads the record that gathers the configurations of all kinds of task. Each entry goes through
 * Require, unlike the plain calls with which the dialogue and icon records read theirs. The
 * contents of an entry are checked by TaskConfig's own Members as it is read.
 */
#include "foundation/config/TasksConfig.h"

#include "platform/storage/JsonRecord.h"

// A new kind of task takes a field in the header, a line here and an entry in the asset. The order
// of the lines is free, as each names its own key.
void TasksConfig::Members(JsonMembers& member) {
    member.Require("releaseFromCellsTaskConfig", releaseFromCellsTaskConfig);
    member.Require("cleaningCellTaskConfig", cleaningCellTaskConfig);
    member.Require("changeClothesTaskConfig", changeClothesTaskConfig);
    // Independent of toiletPeeTaskConfig below: each has its own entry, and neither falls back on
    // the other.
    member.Require("toiletTaskConfig", toiletTaskConfig);
    member.Require("transitToYardTaskConfig", transitToYardTaskConfig);
    member.Require("restTaskConfig", restTaskConfig);
    member.Require("toiletPeeTaskConfig", toiletPeeTaskConfig);
    member.Require("shaveTaskConfig", shaveTaskConfig);
    member.Require("gameTaskConfig", gameTaskConfig);
    member.Require("filmTaskConfig", filmTaskConfig);
    member.Require("showerTaskConfig", showerTaskConfig);
    member.Require("transitToCellsTaskConfig", transitToCellsTaskConfig);
    member.Require("stomachHealUpTaskConfig", stomachHealUpTaskConfig);
    member.Require("headHealUpTaskConfig", headHealUpTaskConfig);
    member.Require("guitarTaskConfig", guitarTaskConfig);
    member.Require("bookTaskConfig", bookTaskConfig);
    member.Require("eatTaskConfig", eatTaskConfig);
    member.Require("basketballTaskConfig", basketballTaskConfig);
    member.Require("barbellsTaskConfig", barbellsTaskConfig);
    member.Require("punchingBagTaskConfig", punchingBagTaskConfig);
    member.Require("barsTaskConfig", barsTaskConfig);
    member.Require("sendParcelTaskConfig", sendParcelTaskConfig);
    member.Require("waitingParcelTaskConfig", waitingParcelTaskConfig);
    member.Require("telephoneTaskConfig", telephoneTaskConfig);
    member.Require("dartsTaskConfig", dartsTaskConfig);
    member.Require("stopCombatTaskConfig", stopCombatTaskConfig);
    member.Require("rehabilitationTaskConfig", rehabilitationTaskConfig);
    member.Require("releaseTaskConfig", releaseTaskConfig);
    member.Require("stopBullingTaskConfig", stopBullingTaskConfig);
    member.Require("acceptTaskConfig", acceptTaskConfig);
    // A default TaskConfig has no step labels, and the check against that runs only when an entry
    // is read. An entry that was never read would therefore reach play with an empty list.
    member.Require("acceptOfferTaskConfig", acceptOfferTaskConfig);
}
