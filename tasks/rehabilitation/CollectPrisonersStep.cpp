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
                                           PrisonerIdleStateContext& targetIdleStateContext)
    : PrisonersGroupStep(std::move(title), taskType, std::move(prisoners)),
      _targetRoom(targetRoom),
      _targetIdleStateContext(targetIdleStateContext) {}

void CollectPrisonersStep::Watch(Prisoner& prisoner) {
    _subscriptions.ObserveBehavior(prisoner, this);
}

void CollectPrisonersStep::OnStarted() {
    Guide();
    for (const Ref<Prisoner>& prisoner : std::vector(PendingPrisoners()))
        prisoner->BehaviorController().SetRehabilitationBehavior();
}

void CollectPrisonersStep::OnStepCompleted() {
    _guidance.Clear();
    Finish();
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
    if (!_currentPrisoner) return SetOffscreenTarget(nullptr);

    MovementTracker& whereabouts = _currentPrisoner->MovementTracker();
    CellEntranceTracker& entrance = _currentPrisoner->CellEntranceTracker();
    Door& door = entrance.IsInsideCell() ? *_currentPrisoner->Cell().cellDoor : whereabouts.CurrentRoom()->Door();
    _guidance.Observe(whereabouts, this);
    _guidance.Observe(entrance, this);
    _guidance.Observe(door, this);
    MarkIfClosed(door);
}
