/// Holds the quests that one member of staff has still to offer.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class NPCInteractor;
class Quest;

class QuestProvider : public Component {
public:
    Required<::NPCInteractor> npcInteractor{"npcInteractor"};

    ::NPCInteractor& NPCInteractor() const { return *npcInteractor; }
    // Both give the quest up, and give null when there is none.
    virtual std::shared_ptr<Quest> GetNextQuest() = 0;
    virtual std::shared_ptr<Quest> GetQuestById(int id) = 0;
};
