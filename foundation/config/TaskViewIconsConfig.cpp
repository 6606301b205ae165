/*
 * Reads a list of pairs of task type and icon, and finds an icon by searching that list.
 */
#include "foundation/config/TaskViewIconsConfig.h"

#include "foundation/extensions/ListExtensions.h"
#include "platform/storage/JsonRecord.h"

void TaskViewIcon::Members(JsonMembers& member) {
    member("taskType", taskType);
    member("icon", icon);
}

void TaskViewIconsConfig::Members(JsonMembers& member) {
    member("taskViewIcons", taskViewIcons);
}

Sprite TaskViewIconsConfig::GetIcon(TaskType taskType) const {
    const TaskViewIcon* entry = ListExtensions::FindBy(taskViewIcons, &TaskViewIcon::taskType, taskType);
    // A type without an entry is no error here: the caller gets a default sprite and has to cope
    // with it.
    return entry ? entry->icon : Sprite();
}
