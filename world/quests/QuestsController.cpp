/*
 * Moves a quest through three stages: offered by the boss, accepted into the running list, and
 * marked completed in the saved data. Completed tasks drive a counter that draws new offers from
 * the provider, a dialogue answer turns an offer into a running quest, and the quest's own event
 * ends it. Saved quests are restored through the same Start path as newly accepted ones.
 */
#include "world/quests/QuestsController.h"

#include "characters/staff/BoosQuestProvider.h"
#include "characters/staff/NPCInteractor.h"
#include "foundation/config/DialoguesConfig.h"
#include "foundation/data/DataProvider.h"
#include "platform/canvas/Button.h"
#include "platform/core/Make.h"
#include "tasks/controller/TasksController.h"
#include "ui/quests/GUIQuestsPopover.h"
#include "world/quests/Quest.h"

void QuestsController::Init(DataProvider& dataProvider, BoosQuestProvider& bossQuestProvider,
                            TasksController& tasksController, DialogueController& dialogueController,
                            BuildingsController& buildingsController, const DialogueData& acceptQuestDialogueData,
                            GUIQuestsPopover& questsPopover, Button& questButton) {
    _dataProvider = &dataProvider;
    _bossQuestProvider = &bossQuestProvider;
    _acceptQuestDialogueData = &acceptQuestDialogueData;
    _questsPopover = &questsPopover;
    // Comes before the restoring loop, which asks this provider for quests by id.
    bossQuestProvider.Init(buildingsController, dataProvider, dataProvider.GetCompletedQuestsId());
    // A quest with nothing left to do leaves the saved list as it starts.
    for (const auto active = dataProvider.GetActiveQuestsSavedData(); const QuestSaveData& saved : active) {
        // Ids are looked up with the boss's provider alone, so a record of another owner is passed
        // over.
        if (saved.owner != QuestOwner::Boss) continue;
        if (const auto quest = bossQuestProvider.GetQuestById(saved.id)) Start(quest);
    }
    tasksController.OnTaskCompleted += {this, &QuestsController::OnTaskCompleted};
    dialogueController.AddObserver(this);
    questButton.OnClick += {this, &QuestsController::ShowQuests};
}

void QuestsController::ShowQuests() {
    std::vector<LocalizedString> titles;
    for (const auto& quest : _startedQuests) titles.push_back(quest->Data().title);
    _questsPopover->SetData(titles);
    _questsPopover->Show();
}

void QuestsController::DialogueControllerOptionSelected(DialogueController&, const DialogueOption& option,
                                                        IDialogueObject& dialogueObject) {
    // An object that is no NPCInteractor casts to null and matches nothing, because every offer
    // holds the boss's address.
    const auto found =
        std::ranges::find(_interactorQuestMap, dynamic_cast<NPCInteractor*>(&dialogueObject), &Offer::interactor);
    if (option.result != DialogueOptionResult::AcceptQuest || found == _interactorQuestMap.end()) return;
    // Copied out before the erase, which invalidates the iterator and any reference to the
    // element.
    const Offer offer = *found;
    _interactorQuestMap.erase(found);
    offer.interactor->ResetInteractionData();
    // Saved as active before the start, because a quest with nothing left to do completes inside
    // Start and is then marked completed.
    _dataProvider->AddQuestToActive(offer.quest->Data());
    Start(offer.quest);
}

void QuestsController::OnTaskCompleted() {
    // With an interval of 4, the first three tasks only count; the fourth resets the counter and
    // tries for an offer.
    if (++_taskCounter < generationInterval) return;
    _taskCounter = 0;
    // Checked before GetNextQuest, which gives the quest up, so that none is drawn and then
    // dropped. One offer and three running quests already reach a limit of 4.
    if (Count(_interactorQuestMap) + Count(_startedQuests) >= maxQuestsCount) return;
    const auto quest = _bossQuestProvider->GetNextQuest();
    if (!quest) return;
    NPCInteractor& boss = _bossQuestProvider->NPCInteractor();
    _interactorQuestMap.push_back({&boss, quest});
    boss.SetInteractionData(Make<NPCInteractionData>(NPCInteractionData{_acceptQuestDialogueData, nullptr}));
}

void QuestsController::Start(const std::shared_ptr<Quest>& quest) {
    _startedQuests.push_back(quest);
    // Listed and subscribed before the start, since StartQuest can complete at once and the
    // handler has to find the quest in the list.
    quest->OnCompleted += {this, &QuestsController::OnQuestCompleted};
    quest->StartQuest();
}

void QuestsController::OnQuestCompleted(Quest& quest) {
    quest.OnCompleted -= {this, &QuestsController::OnQuestCompleted};
    RemoveFirst(_startedQuests, &quest);
    _dataProvider->SetActiveQuestCompleted(quest.Data());
}
