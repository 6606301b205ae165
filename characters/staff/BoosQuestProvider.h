/// The quests that the boss has still to offer.
#pragma once

#include "world/quests/QuestProvider.h"

class BuildingsController;
class DataProvider;
struct BuildObjectQuestConfig;

class BoosQuestProvider final : public QuestProvider {
public:
    // Must be set before `Init`, which dereferences it to read the quest's id.
    const BuildObjectQuestConfig* buildObjectQuestConfig = nullptr;

    void Init(BuildingsController& buildingsController, DataProvider& dataProvider,
              const std::vector<int>& completedQuestsId);

    std::shared_ptr<Quest> GetNextQuest() override;
    std::shared_ptr<Quest> GetQuestById(int id) override;

private:
    // Quests not yet handed out. Both getters shrink this list, and nothing here puts a quest
    // back.
    std::vector<std::shared_ptr<Quest>> _quests;
};
