/*
 * Carries one offer from the dialogue to the new prisoners. `RequestConfirmation` hands the offer
 * to the interactor and starts listening to the dialogue; accepting it there opens the popover,
 * and the selection made in it becomes units that go out through `OnConfirmed`. The placeholder
 * task links the first two steps, and the data provider has to keep its candidates from the
 * opening of the popover until the units are made.
 */
#include "needs/admission/AcceptConfirmationService.h"

#include "characters/staff/NPCInteractor.h"
#include "needs/bindings/PrisonTaskAdapter.h"
#include "platform/core/Make.h"
#include "player/dialogues/DialogueData.h"
#include "tasks/controller/TasksController.h"
#include "tasks/model/PrisonersTask.h"
#include "ui/admission/GUIAcceptPopover.h"

AcceptConfirmationService::AcceptConfirmationService(NPCInteractor& npcInteractor, const DialogueData& dialogueData,
                                                     DialogueController& dialogueController,
                                                     GUIAcceptPopover& acceptPopover,
                                                     std::shared_ptr<AcceptDataProvider> dataProvider,
                                                     TasksController& tasksController)
    : _npcInteractor(npcInteractor),
      _dialogueData(dialogueData),
      _dialogueController(dialogueController),
      _acceptPopover(acceptPopover),
      _dataProvider(std::move(dataProvider)),
      _tasksController(tasksController) {}

std::shared_ptr<ITask> AcceptConfirmationService::RequestConfirmation(int maxSlots) {
    // Kept until the popover opens, so its limit is the number of slots at the time of the offer,
    // not at the time of the choice.
    _maxSlots = maxSlots;
    const auto placeholder = _tasksController.TaskFactory().CreateAcceptOfferTask(_npcInteractor);
    // The caller gets this adapter, while the interactor and the tasks controller get the task
    // inside it.
    _placeholderTask = Make<PrisonTaskAdapter>(placeholder, NeedsTypes::None);
    _npcInteractor.SetInteractionData(Make<NPCInteractionData>(NPCInteractionData{&_dialogueData, placeholder}));
    _dialogueController.AddObserver(this);
    // Registered once he holds the offer, which its step waits for him to give away.
    _tasksController.RegisterTask(placeholder);
    return _placeholderTask;
}

void AcceptConfirmationService::DialogueControllerOptionSelected(DialogueController&, const DialogueOption& option,
                                                                 IDialogueObject& dialogueObject) {
    if (&dialogueObject != &_npcInteractor || option.result != DialogueOption::OptionResult::AcceptTask) return;
    const NPCInteractionData* offer = _npcInteractor.CurrentInteractionData();
    // The same person may be holding other interaction data, so the task inside the adapter is
    // compared with the one he offers now.
    if (!offer || offer->task != PrisonTaskAdapter::Unwrap(_placeholderTask.get())) return;

    // Listening ends with the accepted offer; the next `RequestConfirmation` adds the observer
    // again.
    _dialogueController.RemoveObserver(this);
    _npcInteractor.ResetInteractionData();
    ShowSelectionPopover();
}

void AcceptConfirmationService::ShowSelectionPopover() {
    _acceptPopover.SetData(_dataProvider->GenerateCandidateData(), _maxSlots);
    // Added at each showing and removed at each selection. Left in place, it would run twice for
    // the second offer and create units twice.
    _acceptPopover.OnPrisonersSelected += {this, &AcceptConfirmationService::OnPrisonersSelected};
    _acceptPopover.SetActive(true);
}

void AcceptConfirmationService::OnPrisonersSelected(const AcceptDataProvider::Candidates& selected) {
    // Closing the popover may clear its own list.
    const AcceptDataProvider::Candidates chosen = selected;
    _acceptPopover.OnPrisonersSelected -= {this, &AcceptConfirmationService::OnPrisonersSelected};
    _acceptPopover.SetActive(false);
    // Beds are looked up only now, so there may be fewer units than chosen candidates.
    const Acceptables units = _dataProvider->CreateUnitsFromSelection(chosen);
    // Cleared before the event, so that a listener that asks for a new offer at once does not lose
    // the new placeholder.
    _placeholderTask = nullptr;
    OnConfirmed(units);
}
