/// Has Brit offer new prisoners, and lets the player choose among the candidates once he takes the job.
#pragma once

#include "needs/admission/AcceptDataProvider.h"
#include "player/dialogues/DialogueController.h"

class GUIAcceptPopover;
class NPCInteractor;
class TasksController;

class AcceptConfirmationService final : public Object,
                                        public IAcceptConfirmationService,
                                        public IDialogueControllerObserver {
public:
    AcceptConfirmationService(NPCInteractor& npcInteractor, const DialogueData& dialogueData,
                              DialogueController& dialogueController, GUIAcceptPopover& acceptPopover,
                              std::shared_ptr<AcceptDataProvider> dataProvider, TasksController& tasksController);

    std::shared_ptr<ITask> RequestConfirmation(int maxSlots) override;
    void DialogueControllerOptionSelected(DialogueController&, const DialogueOption& option,
                                          IDialogueObject& dialogueObject) override;

private:
    void ShowSelectionPopover();
    void OnPrisonersSelected(const AcceptDataProvider::Candidates& selected);

    NPCInteractor& _npcInteractor;
    const DialogueData& _dialogueData;
    DialogueController& _dialogueController;
    GUIAcceptPopover& _acceptPopover;
    std::shared_ptr<AcceptDataProvider> _dataProvider;
    TasksController& _tasksController;
    int _maxSlots = 0;
    /// It tells this offer from another. On the task card it leads the player to Brit, and it ends once he has
    /// taken the offer: without it nothing on the card ever said that newcomers wait.
    std::shared_ptr<ITask> _placeholderTask;
};
