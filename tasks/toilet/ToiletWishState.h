/// A prisoner waits before his cell for paper, uses the toilet and comes out again.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonerTaskState.h"

class IStateEventsHandler;
struct DialogueData;

class ToiletWishState final : public ResumableTaskState {
public:
    ToiletWishState(Prisoner& prisoner, const DialogueData* dialogueData, IStateEventsHandler& eventsHandler,
                    Callback<> onCompleted);

    void OnEnter() override;
    void OnSuspendWithCombat() override { Pause(); }
    void OnContinueAfterCombat() override { Continue(); }

private:
    void OnPaperReceived();
    void LeaveCell();

    const DialogueData* _dialogueData;
};
