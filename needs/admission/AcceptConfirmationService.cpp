#include "needs/admission/AcceptConfirmationService.h"

#include "characters/staff/NPCInteractor.h"
#include "foundation/config/TaskConfig.h"
#include "needs/bindings/PrisonTaskAdapter.h"
#include "platform/core/Make.h"
#include "player/dialogues/DialogueData.h"
#include "tasks/model/SteppedPrisonersTask.h"
#include "ui/admission/GUIAcceptPopover.h"

AcceptConfirmationService::AcceptConfirmationService(NPCInteractor& npcInteractor, const DialogueData& dialogueData,
                                                     DialogueController& dialogueController,
                                                     GUIAcceptPopover& acceptPopover,
                                                     std::shared_ptr<AcceptDataProvider> dataProvider)
    : _npcInteractor(npcInteractor),
      _dialogueData(dialogueData),
      _dialogueController(dialogueController),
      _acceptPopover(acceptPopover),
      _dataProvider(std::move(dataProvider)) {}

std::shared_ptr<ITask> AcceptConfirmationService::RequestConfirmation(int maxSlots) {
    static const TaskConfig noConfig;
    _maxSlots = maxSlots;
    const auto placeholder = Make<SteppedPrisonersTask>(noConfig, std::vector<Ref<Prisoner>>(), PrisonTaskSteps(), 1);
    _placeholderTask = Make<PrisonTaskAdapter>(placeholder, NeedsTypes::None);
    _npcInteractor.SetInteractionData(Make<NPCInteractionData>(NPCInteractionData{&_dialogueData, placeholder}));
    _dialogueController.AddObserver(this);
    return _placeholderTask;
}

void AcceptConfirmationService::DialogueControllerOptionSelected(DialogueController&, const DialogueOption& option,
                                                                 IDialogueObject& dialogueObject) {
    if (&dialogueObject != &_npcInteractor || option.result != DialogueOption::OptionResult::AcceptTask) return;
    const NPCInteractionData* offer = _npcInteractor.CurrentInteractionData();
    if (!offer || offer->task != PrisonTaskAdapter::Unwrap(_placeholderTask.get())) return;

    _dialogueController.RemoveObserver(this);
    _npcInteractor.ResetInteractionData();
    ShowSelectionPopover();
}

void AcceptConfirmationService::ShowSelectionPopover() {
    _acceptPopover.SetData(_dataProvider->GenerateCandidateData(), _maxSlots);
    _acceptPopover.OnPrisonersSelected += {this, &AcceptConfirmationService::OnPrisonersSelected};
    _acceptPopover.SetActive(true);
}

void AcceptConfirmationService::OnPrisonersSelected(const AcceptDataProvider::Candidates& selected) {
    // Closing the popover may clear its own list.
    const AcceptDataProvider::Candidates chosen = selected;
    _acceptPopover.OnPrisonersSelected -= {this, &AcceptConfirmationService::OnPrisonersSelected};
    _acceptPopover.SetActive(false);
    const Acceptables units = _dataProvider->CreateUnitsFromSelection(chosen);
    _placeholderTask = nullptr;
    OnConfirmed(units);
}
