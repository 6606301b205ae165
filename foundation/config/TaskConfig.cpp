/*
 * Reads one task's record and refuses it if it has no step labels.
 */
#include "foundation/config/TaskConfig.h"

#include "platform/storage/JsonRecord.h"

void TaskConfig::Members(JsonMembers& member) {
    member("taskTitle", taskTitle);
    member("subTasksTitles", subTasksTitles);
    member("groupType", groupType);
    member("analyticsID", analyticsID);
    member("isWishTask", isWishTask);
    member("icon", icon);
    // Has to follow the read above, as the list starts out empty.
    member.Check("subTasksTitles", !subTasksTitles.empty(), "must not be empty");
}
