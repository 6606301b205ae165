/// The configuration of every kind of task.
#pragma once

#include "foundation/config/TaskConfig.h"

// Holds one TaskConfig by value for each kind of task, so code picks a task by field and needs no
// lookup that could fail. The values mean something only once Members has filled them, as a
// default TaskConfig has neither title nor steps. The order of the fields does not matter to the
// asset, which goes by key.
class JsonMembers;

struct TasksConfig {
    TaskConfig releaseFromCellsTaskConfig;
    TaskConfig cleaningCellTaskConfig;
    TaskConfig changeClothesTaskConfig;
    TaskConfig toiletTaskConfig;
    TaskConfig transitToYardTaskConfig;
    TaskConfig restTaskConfig;
    TaskConfig toiletPeeTaskConfig;
    TaskConfig shaveTaskConfig;
    TaskConfig gameTaskConfig;
    TaskConfig filmTaskConfig;
    TaskConfig showerTaskConfig;
    TaskConfig transitToCellsTaskConfig;
    TaskConfig stomachHealUpTaskConfig;
    TaskConfig headHealUpTaskConfig;
    TaskConfig guitarTaskConfig;
    TaskConfig bookTaskConfig;
    TaskConfig eatTaskConfig;
    TaskConfig basketballTaskConfig;
    TaskConfig barbellsTaskConfig;
    TaskConfig punchingBagTaskConfig;
    TaskConfig barsTaskConfig;
    TaskConfig sendParcelTaskConfig;
    TaskConfig waitingParcelTaskConfig;
    TaskConfig telephoneTaskConfig;
    TaskConfig dartsTaskConfig;
    TaskConfig stopCombatTaskConfig;
    TaskConfig rehabilitationTaskConfig;
    TaskConfig releaseTaskConfig;
    TaskConfig stopBullingTaskConfig;
    TaskConfig acceptTaskConfig;
    /// Brit has newcomers for the player, who has yet to hear of them.
    TaskConfig acceptOfferTaskConfig;

    // Has to name each field above, or that field keeps its defaults unnoticed.
    void Members(JsonMembers& member);
};
