/// Binds the admission controller to the prison, to Brit and to the selection popover.
#pragma once

#include "needs/admission/AcceptController.h"

class DataProvider;
class DialogueController;
class GUIAcceptPopover;
class NPCInteractor;
class PrisonersGenerator;
class PrisonerSpriteProvider;
class TasksController;
struct DialogueData;

class AcceptControllerFactory {
public:
    /// All of these must live as long as the scene.
    AcceptControllerFactory(DataProvider& dataProvider, TasksController& tasksController, NPCInteractor& npcInteractor,
                            const DialogueData& dialogueData, DialogueController& dialogueController,
                            GUIAcceptPopover& acceptPopover, PrisonersGenerator& prisonersGenerator,
                            PrisonerSpriteProvider& prisonerSpriteProvider);

    std::shared_ptr<AcceptController> Create() const;

private:
    DataProvider& _dataProvider;
    TasksController& _tasksController;
    NPCInteractor& _npcInteractor;
    const DialogueData& _dialogueData;
    DialogueController& _dialogueController;
    GUIAcceptPopover& _acceptPopover;
    PrisonersGenerator& _prisonersGenerator;
    PrisonerSpriteProvider& _prisonerSpriteProvider;
};
