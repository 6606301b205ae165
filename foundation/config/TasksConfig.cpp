#include "foundation/config/TasksConfig.h"

#include "platform/storage/JsonRecord.h"

void TasksConfig::Members(JsonMembers& member) {
    member("releaseFromCellsTaskConfig", releaseFromCellsTaskConfig);
    member("cleaningCellTaskConfig", cleaningCellTaskConfig);
    member("changeClothesTaskConfig", changeClothesTaskConfig);
    member("toiletTaskConfig", toiletTaskConfig);
    member("transitToYardTaskConfig", transitToYardTaskConfig);
    member("restTaskConfig", restTaskConfig);
    member("toiletPeeTaskConfig", toiletPeeTaskConfig);
    member("shaveTaskConfig", shaveTaskConfig);
    member("gameTaskConfig", gameTaskConfig);
    member("filmTaskConfig", filmTaskConfig);
    member("showerTaskConfig", showerTaskConfig);
    member("transitToCellsTaskConfig", transitToCellsTaskConfig);
    member("stomachHealUpTaskConfig", stomachHealUpTaskConfig);
    member("headHealUpTaskConfig", headHealUpTaskConfig);
    member("guitarTaskConfig", guitarTaskConfig);
    member("bookTaskConfig", bookTaskConfig);
    member("eatTaskConfig", eatTaskConfig);
    member("basketballTaskConfig", basketballTaskConfig);
    member("barbellsTaskConfig", barbellsTaskConfig);
    member("punchingBagTaskConfig", punchingBagTaskConfig);
    member("barsTaskConfig", barsTaskConfig);
    member("sendParcelTaskConfig", sendParcelTaskConfig);
    member("waitingParcelTaskConfig", waitingParcelTaskConfig);
    member("telephoneTaskConfig", telephoneTaskConfig);
    member("dartsTaskConfig", dartsTaskConfig);
    member("stopCombatTaskConfig", stopCombatTaskConfig);
    member("rehabilitationTaskConfig", rehabilitationTaskConfig);
    member("releaseTaskConfig", releaseTaskConfig);
    member("stopBullingTaskConfig", stopBullingTaskConfig);
    member("acceptTaskConfig", acceptTaskConfig);
    member("acceptOfferTaskConfig", acceptOfferTaskConfig);
}
