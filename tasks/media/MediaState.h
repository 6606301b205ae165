/// A prisoner takes his seat in the media room, watches or plays while the disc runs, and leaves.
#pragma once

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/patterns/IState.h"
#include "tasks/model/PrisonerTaskState.h"

// The state sits on ResumableTaskState, so a fight reaches it as a call of OnExit, and
// OnContinueAfterCombat later goes on with the same object.
class DiscDevice;
class MediaRoomController;
class SceneObject;

// Adds no data to its base: TransitToMediaStep recognises it by its type alone, and takes the
// prisoner from the controller that sent it.
struct OnArrivedToSeatEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

class MediaState final : public ResumableTaskState, public IRehabTerminable {
public:
    MediaState(Prisoner& prisoner, MediaRoomController& mediaRoom, SceneObject* seat, DiscDevice& device,
               IStateEventsHandler& eventsHandler, Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;
    void OnContinueAfterCombat() override;
    void OnRehabTerminate() override;

private:
    void WalkToRoom();
    void WalkToSeat();
    void SitDown();
    void OnSeated();
    void OnDeviceStateChanged();
    void SetInSeat(bool isInSeat);
    void GiveUpSeat();
    void LeaveRoom();

    // Held by reference, as the device is, so both must outlive this state.
    MediaRoomController& _mediaRoom;
    SceneObject* _seat;
    DiscDevice& _device;
    bool _isMediaCompleted = false;
};
