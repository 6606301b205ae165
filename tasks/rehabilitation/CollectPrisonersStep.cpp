#include "tasks/rehabilitation/CollectPrisonersStep.h"

#include <utility>

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "tasks/rehabilitation/RehabilitationState.h"
#include "world/cells/Cell.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/rooms/PrisonRoom.h"

CollectPrisonersStep::CollectPrisonersStep(LocalizedString title, SubtaskType taskType,
                                           std::vector<Ref<Prisoner>> prisoners, PrisonRoom& targetRoom,
                                           PrisonerIdleStateContext& targetIdleStateContext, Door& meetingRoomDoor)
    : PrisonersGroupStep(std::move(title), taskType, std::move(prisoners)),
      _targetRoom(targetRoom),
      _targetIdleStateContext(targetIdleStateContext),
      _meetingRoomDoor(meetingRoomDoor) {}

void CollectPrisonersStep::Watch(Prisoner& prisoner) {
    _subscriptions.ObserveBehavior(prisoner, this);
}

void CollectPrisonersStep::OnStarted() {
    _isGuiding = true;
    Guide();
    for (const Ref<Prisoner>& prisoner : std::vector(PendingPrisoners()))
        prisoner->BehaviorController().SetRehabilitationBehavior();
}

void CollectPrisonersStep::OnStepCompleted() {
    _isGuiding = false;
    _guidance.Clear();
    Finish();
}

void CollectPrisonersStep::OnDeserted() {
    _isGuiding = false;
    _guidance.Clear();
    PrisonersGroupStep::OnDeserted();
}

void CollectPrisonersStep::Forget(Prisoner& prisoner) {
    if (_currentPrisoner == &prisoner) _currentPrisoner = nullptr;
    if (_isGuiding) Guide();
}

void CollectPrisonersStep::BehaviorControllerSentEvent(PrisonerBehaviorController& controller,
                                                       const IBehaviorEvent& event) {
    if (!event.As<PrisonerReadyToRehabilitationEvent>()) return;
    controller.Prisoner().SetIdleStateContext(&_targetIdleStateContext);
    MarkServed(controller.Prisoner());
}

void CollectPrisonersStep::MovementTrackerOnRoomChanged(MovementTracker&, PrisonRoom&) {
    Guide();
}

void CollectPrisonersStep::OnDoorStatusChanged(Door&, bool) {
    Guide();
}

void CollectPrisonersStep::CellEntranceTrackerChangedStatus(CellEntranceTracker&) {
    Guide();
}

bool CollectPrisonersStep::NeedsGuiding(Prisoner& prisoner) const {
    return prisoner.MovementTracker().CurrentRoom() != &_targetRoom ||
           (prisoner.CellEntranceTracker().IsInsideCell() && !prisoner.Cell().IsOpened());
}

void CollectPrisonersStep::Guide() {
    _guidance.Clear();
    if (!_currentPrisoner || !NeedsGuiding(*_currentPrisoner)) {
        _currentPrisoner = EnumerableExtensions::FindObjectInCollection(
            PendingPrisoners(), [this](const Ref<Prisoner>& prisoner) { return NeedsGuiding(*prisoner); });
    }
    // The meeting room can count as part of the room that they wait in, and then nothing stands in their way: the
    // door that they are brought to is marked, so that the step never goes unmarked while they walk.
    if (!_currentPrisoner) return SetOffscreenTarget(PendingPrisoners().empty() ? nullptr : MeetingRoomMarker());

    MovementTracker& whereabouts = _currentPrisoner->MovementTracker();
    CellEntranceTracker& entrance = _currentPrisoner->CellEntranceTracker();
    Door& door = entrance.IsInsideCell() ? *_currentPrisoner->Cell().cellDoor : whereabouts.CurrentRoom()->Door();
    _guidance.Observe(whereabouts, this);
    _guidance.Observe(entrance, this);
    _guidance.Observe(door, this);
    // With every door open they walk in by themselves, and marking nothing left the player with no sign of the step
    // for as long as the walk lasted.
    SetOffscreenTarget(door.IsOpen() ? MeetingRoomMarker() : door.OffScreenTarget());
}

OffScreenTarget* CollectPrisonersStep::MeetingRoomMarker() const {
    return _meetingRoomDoor.OffScreenTarget();
}
