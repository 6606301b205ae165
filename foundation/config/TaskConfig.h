/// The title, step labels and icon of one kind of task.
#pragma once

#include <string>
#include <vector>

#include "platform/core/NamedEnum.h"
#include "platform/pictures/Sprite.h"
#include "platform/text/LocalizedString.h"

class JsonMembers;

NAMED_ENUM(TaskGroupType, Single, Group);

struct TaskConfig {
    /// Takes one argument, a name, where the task concerns a prisoner or a room.
    LocalizedString taskTitle;
    /// One for each step, in order.
    std::vector<LocalizedString> subTasksTitles;
    TaskGroupType groupType = TaskGroupType::Single;
    std::string analyticsID;
    bool isWishTask = false;
    Sprite icon;

    void Members(JsonMembers& member);
};
