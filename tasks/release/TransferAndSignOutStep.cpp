#include "tasks/release/TransferAndSignOutStep.h"

#include <utility>

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "platform/core/Lists.h"
#include "tasks/release/ReleaseStateEvents.h"
#include "ui/markers/OffScreenTarget.h"
#include "ui/markers/PrisonerOffScreenTarget.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/PrisonRoom.h"
#include "world/rooms/YardRoomController.h"

TransferAndSignOutStep::TransferAndSignOutStep(LocalizedString title, SubtaskType taskType,
                                               OffScreenTargetList offScreenTargets,
                                               std::vector<Ref<Prisoner>> prisoners, PrisonRoom& targetRoom)
    : PrisonersGroupStep(std::move(title), taskType, std::move(prisoners), std::move(offScreenTargets)),
      _targetRoom(targetRoom) {}

OffScreenTargetList TransferAndSignOutStep::ClaimedTargets() const {
    OffScreenTargetList targets;
    for (const Ref<Prisoner>& prisoner : PendingPrisoners()) {
        if (!Contains(_sentOff, prisoner)) targets.emplace_back(prisoner->Interactor().OffScreenTarget());
    }
    return targets;
}

void TransferAndSignOutStep::Watch(Prisoner& prisoner) {
    _subscriptions.ObserveBehavior(prisoner, this);
    // One who joins is waiting to be sent off, which the card now claims too.
    SetOffscreenTargets(OffScreenTargets());
}

void TransferAndSignOutStep::Forget(Prisoner&) {
    // One who has left the release, or has signed out, is no longer waited for: the card lets go of his marker.
    SetOffscreenTargets(OffScreenTargets());
}

void TransferAndSignOutStep::MovementTrackerOnRoomChanged(MovementTracker& tracker, PrisonRoom& room) {
    if (&room == &_targetRoom) {
        _subscriptions.Drop(&tracker);
        std::erase_if(_activePrisoners,
                      [&](const Ref<Prisoner>& prisoner) { return &prisoner->MovementTracker() == &tracker; });
    }
    TrackDoors();
}

void TransferAndSignOutStep::OnDoorStatusChanged(Door&, bool) {
    TrackDoors();
}

void TransferAndSignOutStep::BehaviorControllerSentEvent(PrisonerBehaviorController& controller,
                                                         const IBehaviorEvent& event) {
    Prisoner& prisoner = controller.Prisoner();
    if (event.As<PrisonerSignOutEvent>()) return MarkServed(prisoner);
    if (!event.As<PrisonerReleaseStartedEvent>()) return;
    _activePrisoners.emplace_back(prisoner);
    _sentOff.emplace_back(prisoner);
    _subscriptions.Observe(prisoner.MovementTracker(), this);
    TrackDoors();
}

Door* TransferAndSignOutStep::RelevantDoor(PrisonRoom* room) const {
    if (dynamic_cast<CellsRoomController*>(room) || dynamic_cast<KitchenRoomController*>(room)) return &room->Door();
    return dynamic_cast<YardRoomController*>(room) ? &_targetRoom.Door() : nullptr;
}

void TransferAndSignOutStep::TrackDoors() {
    for (const Door* door : std::exchange(_trackedDoors, {})) _subscriptions.Drop(door);
    OffScreenTargetList closedDoors;
    for (const Ref<Prisoner>& prisoner : _activePrisoners) {
        Door* door = RelevantDoor(prisoner->MovementTracker().CurrentRoom());
        if (!door || Contains(_trackedDoors, door)) continue;
        _trackedDoors.push_back(door);
        _subscriptions.Observe(*door, this);
        if (!door->IsOpen()) closedDoors.emplace_back(door->OffScreenTarget());
    }
    SetOffscreenTargets(closedDoors);
}
