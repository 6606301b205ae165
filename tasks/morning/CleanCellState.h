/// A prisoner waits before his cell for mop and bucket, then sweeps it.
#pragma once

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "characters/interaction/ExpectedObject.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonerTaskState.h"

class CleanUpTools;
class PickableObject;
struct DialogueData;

namespace CellCleanStateEvents {

// Ends CleanUpOpenCellStep with its normal result when the prisoner's behavior controller sends
// it.
struct OnStartCleaning : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

// Ends the same step too, but with the status Cancelled.
struct OnCleaningCanceledEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

} // namespace CellCleanStateEvents

class CleanCellState final : public ResumableTaskState, public IPrisonerObjectsInteractorObserver {
public:
    CleanCellState(Prisoner& prisoner, const DialogueData* dialogueData, IStateEventsHandler& eventsHandler,
                   Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;
    void OnSuspendWithCombat() override;
    void OnContinueAfterCombat() override;

private:
    // Private here, so outside callers reach it through the observer interface.
    void PrisonerRecievedObject(PrisonerInteractor& receiver, ExpectedObject expected, PickableObject& object) override;
    void AskForTools();
    void StartCleaning();
    void Sweep();
    void LeaveCell();

    // Points to const data that the state cannot change. The data has to live for as long as the
    // state uses it.
    const DialogueData* _dialogueData;
    // The constructor takes no tools, so this does not come from the caller.
    Ref<CleanUpTools> _cleanUpTools;
    // False in each new state object, since no constructor parameter sets it.
    bool _isCleaningStarted = false;
};
