/*
 * Builds the three services of an admission controller and hands them over. Each `Create` makes a
 * new set around the same references, and the controller's constructor already makes a task for
 * those who wait, so the prison must be filled in before the call.
 */
#include "needs/admission/AcceptControllerFactory.h"

#include "needs/admission/AcceptConfirmationService.h"
#include "needs/admission/AcceptTaskService.h"
#include "platform/core/Make.h"

// With 6 free slots an offer is for 4 prisoners, with 3 free slots for 3.
constexpr int MaxPrisonersPerAccept = 4;

AcceptControllerFactory::AcceptControllerFactory(DataProvider& dataProvider, TasksController& tasksController,
                                                 NPCInteractor& npcInteractor, const DialogueData& dialogueData,
                                                 DialogueController& dialogueController,
                                                 GUIAcceptPopover& acceptPopover,
                                                 PrisonersGenerator& prisonersGenerator,
                                                 PrisonerSpriteProvider& prisonerSpriteProvider)
    : _dataProvider(dataProvider),
      _tasksController(tasksController),
      _npcInteractor(npcInteractor),
      _dialogueData(dialogueData),
      _dialogueController(dialogueController),
      _acceptPopover(acceptPopover),
      _prisonersGenerator(prisonersGenerator),
      _prisonerSpriteProvider(prisonerSpriteProvider) {}

std::shared_ptr<AcceptController> AcceptControllerFactory::Create() const {
    // The confirmation service and the controller share this one object.
    auto data =
        Make<AcceptDataProvider>(_dataProvider, _prisonersGenerator, _prisonerSpriteProvider, MaxPrisonersPerAccept);
    auto confirmation = Make<AcceptConfirmationService>(_npcInteractor, _dialogueData, _dialogueController,
                                                        _acceptPopover, data, _tasksController);
    // No completion handler is given, so the controller only forgets its task and units when an
    // admission ends.
    return Make<AcceptController>(data, confirmation, Make<AcceptTaskService>(_tasksController));
}
