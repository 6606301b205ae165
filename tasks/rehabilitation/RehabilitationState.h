/// A prisoner drops what he was doing, takes a seat in the rehabilitation room and stays until it is over.
#pragma once

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonerTaskState.h"

class IRehabilitationSource;
class PrisonRoom;
class SceneObject;

struct PrisonerReadyToRehabilitationEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

class RehabilitationState final : public ResumableTaskState {
public:
    /// Reserves his seat.
    RehabilitationState(Prisoner& prisoner, IStateEventsHandler& eventsHandler,
                        IRehabilitationSource& rehabilitationSource, Callback<> onCompleted);

    void OnEnter() override;
    void OnContinueAfterCombat() override;

private:
    void OnArrivedToSeat();

    IRehabilitationSource& _rehabilitationSource;
    PrisonRoom* _targetRoom;
    SceneObject* _seatTransform;
    bool _isRehabilitationCompleted = false;
};
