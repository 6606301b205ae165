/*
 * Holds the boss's open quests and hands each one out by removing it, at random or by id, so that
 * a quest is offered once; `Init` fills the list and comes first.
 */
#include "characters/staff/BoosQuestProvider.h"

#include "foundation/config/prison/QuestConfig.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "platform/core/Make.h"
#include "world/quests/BuildObjectsQuest.h"

void BoosQuestProvider::Init(BuildingsController& buildingsController, DataProvider& dataProvider,
                             const std::vector<int>& completedQuestsId) {
    // A quest that the player has completed never enters the list, so with this one config the
    // list may stay empty.
    if (Contains(completedQuestsId, buildObjectQuestConfig->questData.id)) return;
    _quests.push_back(Make<BuildObjectsQuest>(*buildObjectQuestConfig, buildingsController, dataProvider));
}

std::shared_ptr<Quest> BoosQuestProvider::GetNextQuest() {
    // An empty list gives null, so callers must be ready for no quest.
    return _quests.empty() ? nullptr : EnumerableExtensions::RemoveRandomObject(_quests);
}

std::shared_ptr<Quest> BoosQuestProvider::GetQuestById(int id) {
    auto quest = EnumerableExtensions::FindObjectInCollection(
        _quests, [id](const auto& listed) { return listed->Data().id == id; });
    RemoveFirst(_quests, quest);
    return quest;
}
