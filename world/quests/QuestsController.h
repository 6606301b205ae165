/// Has the boss offer a quest every few tasks, and keeps the accepted ones running and saved.
#pragma once

#include "player/dialogues/DialogueController.h"

class BoosQuestProvider;
class BuildingsController;
class Button;
class DataProvider;
class GUIQuestsPopover;
class NPCInteractor;
class Quest;
class TasksController;

// Offers wait in one list and accepted quests run in another, and both count towards
// maxQuestsCount. Init has to come first, as the pointers used by the handlers start out null.
class QuestsController final : public Object, public IDialogueControllerObserver {
public:
    /// Completed tasks from one offer to the next.
    int generationInterval = 4;
    /// Offered and running together.
    int maxQuestsCount = 4;

    void Init(DataProvider& dataProvider, BoosQuestProvider& bossQuestProvider, TasksController& tasksController,
              DialogueController& dialogueController, BuildingsController& buildingsController,
              const DialogueData& acceptQuestDialogueData, GUIQuestsPopover& questsPopover, Button& questButton);
    void ShowQuests();

    void DialogueControllerOptionSelected(DialogueController& dialogueController, const DialogueOption& option,
                                          IDialogueObject& dialogueObject) override;

private:
    // A quest waiting for the player's answer. The shared pointer keeps it alive after the
    // provider has given it up.
    struct Offer {
        NPCInteractor* interactor;
        std::shared_ptr<Quest> quest;
    };

    void OnTaskCompleted();
    // Serves restored and newly accepted quests alike, and may see the quest completed before it
    // returns.
    void Start(const std::shared_ptr<Quest>& quest);
    void OnQuestCompleted(Quest& quest);

    DataProvider* _dataProvider = nullptr;
    BoosQuestProvider* _bossQuestProvider = nullptr;
    const DialogueData* _acceptQuestDialogueData = nullptr;
    GUIQuestsPopover* _questsPopover = nullptr;
    // Tasks since the last attempt at an offer. It goes back to zero even when the limit or an
    // empty provider prevents one, so the next attempt is a whole interval away.
    int _taskCounter = 0;
    // Offered but not yet accepted; a quest enters the saved active list only on acceptance.
    std::vector<Offer> _interactorQuestMap;
    // Shares ownership of the running quests, in the order they were started, which is also the
    // order ShowQuests lists them.
    std::vector<std::shared_ptr<Quest>> _startedQuests;
};
