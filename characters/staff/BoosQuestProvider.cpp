#include "characters/staff/BoosQuestProvider.h"

#include "BuildObjectsQuest.h"
#include "EnumerableExtensions.h"
#include "Make.h"
#include "QuestConfig.h"

void BoosQuestProvider::Init(BuildingsController& buildingsController, DataProvider& dataProvider, const std::vector<int>& completedQuestsId) {
    if (Contains(completedQuestsId, buildObjectQuestConfig->questData.id)) return;
    _quests.push_back(Make<BuildObjectsQuest>(*buildObjectQuestConfig, buildingsController, dataProvider));
}

std::shared_ptr<Quest> BoosQuestProvider::GetNextQuest() {
    return _quests.empty() ? nullptr : EnumerableExtensions::RemoveRandomObject(_quests);
}

std::shared_ptr<Quest> BoosQuestProvider::GetQuestById(int id) {
    auto quest = EnumerableExtensions::FindObjectInCollection(_quests, [id](const auto& listed) { return listed->Data().id == id; });
    RemoveFirst(_quests, quest);
    return quest;
}
