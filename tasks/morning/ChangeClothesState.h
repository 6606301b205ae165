/// A prisoner queues at the wardrobe and asks for one or two fresh garments.
#pragma once

#include <vector>

#include "characters/interaction/ExpectedObject.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "characters/suits/BodyPartType.h"
#include "foundation/patterns/IState.h"
#include "tasks/model/QueueingTaskState.h"

class CellsRoomController;
class IStateEventsHandler;
class PickableObject;
class WardrobeObject;
struct DialogueData;

// It observes gifts as well as the queue, so QueueUp has to set up both whenever the prisoner
// starts over.
class ChangeClothesState final : public QueueingTaskState,
                                 public IPrisonerObjectsInteractorObserver,
                                 public IRehabTerminable {
public:
    ChangeClothesState(Prisoner& prisoner, CellsRoomController& cellsRoom, const DialogueData* dialogueData,
                       IStateEventsHandler& eventsHandler, Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;
    void OnContinueAfterCombat() override;
    // Gives him his suit back if he is taken away half dressed.
    void OnRehabTerminate() override;

private:
    // Serves as the handler of the wardrobe's busy event too, so it may run several times before
    // he walks up.
    void OnTurnCame() override;
    void PrisonerRecievedObject(PrisonerInteractor& receiver, ExpectedObject expected, PickableObject& object) override;
    void QueueUp();
    void AskForClothes();
    void ChooseGarments();
    void OnThanked();

    CellsRoomController& _cellsRoomController;
    WardrobeObject& _wardrobeObject;
    const DialogueData* _dialogueData;
    // The parts he has taken off and not yet received. It is empty before the first request and
    // again after the last handover, and what remains in it outlasts a fight.
    std::vector<BodyPartType> _suitsToChange;
};
