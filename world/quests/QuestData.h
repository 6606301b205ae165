/// What names a quest, in its configuration and in the save.
#pragma once

#include "platform/core/NamedEnum.h"
#include "platform/text/LocalizedString.h"

class JsonMembers;

NAMED_ENUM(QuestType, Build);
NAMED_ENUM(QuestOwner, Boss);

struct QuestData {
    int id = 0;
    LocalizedString title;
    QuestType type = QuestType::Build;
    QuestOwner owner = QuestOwner::Boss;

    void Members(JsonMembers& member);
};
