/// An icon for each broad type of task.
#pragma once

#include <vector>

#include "platform/core/NamedEnum.h"
#include "platform/pictures/Sprite.h"

class JsonMembers;

NAMED_ENUM(TaskType, Accept, Built, Feed, Collect, Release, TakeToYard, Barbells, Basketball, Guitar, HealUp, Boxing,
           Read, Toilet, Parcel, Combat, Transfer, HorizontalBars, Telephone);

struct TaskViewIcon {
    TaskType taskType = TaskType::Accept;
    Sprite icon;

    void Members(JsonMembers& member);
};

struct TaskViewIconsConfig {
    std::vector<TaskViewIcon> taskViewIcons;

    /// The first entry's of that type, or an empty sprite.
    Sprite GetIcon(TaskType taskType) const;

    void Members(JsonMembers& member);
};
