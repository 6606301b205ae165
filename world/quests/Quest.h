/// A longer goal that a member of staff hands to the player.
#pragma once

#include "platform/core/Event.h"
#include "world/quests/QuestData.h"

class Quest : public Object {
public:
    Event<Quest&> OnCompleted;

    const QuestData& Data() const { return _data; }
    virtual void StartQuest() = 0;
    void CompleteQuest() { OnCompleted(*this); }

protected:
    explicit Quest(QuestData data) : _data(std::move(data)) {}

private:
    QuestData _data;
};
