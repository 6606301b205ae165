/// The root of "QuestsData.json".
#pragma once

#include <vector>

class JsonMembers;
// Its enumerators are not needed here: a scoped enum declared like this has `int` beneath it and
// can be held by value.
enum class QuestOwner;

struct QuestSaveData {
    int id = 0;
    QuestOwner owner{};

    void Members(JsonMembers& member);
};

struct QuestsData {
    std::vector<QuestSaveData> activeQuestsData;
    std::vector<int> completedQuestsId;

    void Members(JsonMembers& member);
};
