/*
 * Drives a unit through its states, from acceptance over needs, fights and rehabilitation to
 * release. SetState is the centre: it places the unit, drops a need that has been used up and
 * updates whether the unit can fight. Timed states run down in EachFrame and end in idle or in
 * removal. Changes that arrive during a fight are stored and take effect after it.
 */
#include "devtools/bench/BenchUnit.h"

#include "needs/fights/FightUnitHandler.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"

namespace Prototypes::Needs::Scripts {

void Unit::Init(int id, Room& room, UnitSurroundings surroundings, bool addRandomRehabPoints) {
    _id = id;
    _surroundings = surroundings;
    ChangeRoom(room);
    indexLabel->SetNumber(id);
    // Called even with 0 points, since this is what fills the label.
    AddRehabilitationPoints(addRandomRehabPoints ? Random::Range(0, MaxRehabilitationPoints + 1) : 0);
}

void Unit::Activate() {
    _isAccepted = true;
    if (IsRehabilitated()) {
        SetAsWaitingForRelease();
    } else {
        SetState(UnitState::Idle);
    }
}

void Unit::ChangeRoom(Room& room) {
    // Clearing the flag first makes the refresh at the end add the unit again, so the handler
    // takes it up anew in the new room. Left set, it would look unchanged and nothing would be
    // added.
    const bool couldFight = std::exchange(_canFight, false);
    if (couldFight) _surroundings.fightUnitHandler->RemoveCombatUnit(this);
    if (_room) _room->RemoveUnit(*this);
    _room = &room;
    room.AddUnit(*this);
    _availableNeeds = room.GetNeeds();
    if (couldFight) RefreshFightAvailability();
}

void Unit::SetCurrentNeed(std::optional<PrisonerNeed> need) {
    _currentNeed = need;
    // The time is drawn now because OnNeedCompleted enters the timed state without drawing one.
    if (need) DrawTimer();
}

void Unit::OnNeedStarted() {
    // Rows for accepting and releasing report a start as well, but must not turn these states into
    // a need.
    if (_state != UnitState::Accepting && _state != UnitState::Release) SetStateAfterFight(UnitState::InNeed);
}

void Unit::OnNeedCompleted() {
    // These states are ended by their own flows, not by the end of a row.
    if (_state == UnitState::Accepting || _state == UnitState::Rehabilitation || _state == UnitState::Release) return;
    // A cancelled row clears the need first, which brings its units here.
    if (!_currentNeed) return SetStateAfterFight(UnitState::Idle);
    using enum NeedsTypes;
    const bool isWalk =
        Contains(std::array{TransitFromCellToYard, TransitFromYardToCell, TransitFormKitchenToYard, Eat, Transit},
                 _currentNeed->needType);
    SetStateAfterFight(isWalk ? UnitState::Transition : UnitState::Busy);
}

void Unit::OnTransitChosen(IRoom& targetRoom) {
    if (auto* room = dynamic_cast<Room*>(&targetRoom)) ChangeRoom(*room);
}

void Unit::SetAsAccepted(IRoom* targetRoom) {
    _isAccepted = true;
    if (auto* room = dynamic_cast<Room*>(targetRoom)) ChangeRoom(*room);
    OnAccepted(*this);
    SpendAWhile(UnitState::Transition);
}

void Unit::AddRehabilitationPoints(int points) {
    _rehabilitationPoints += points;
    // Shows the points still missing, so it counts down.
    rehabPointsLabel->SetNumber(MaxRehabilitationPoints - _rehabilitationPoints);
}

void Unit::SetInRehabilitation(const RehabilitationObject& object) {
    ChangeRoom(*object.objectRoom);
    MoveInto(*object.unitsContainer);
    SetState(UnitState::Rehabilitation);
}

void Unit::SetAsWaitingForRelease() {
    OnReleaseStarted(*this);
    ChangeRoom(*_surroundings.registryRoom);
    MoveInto(*_room->container);
    SetState(UnitState::Release);
}

void Unit::CompleteRelease() {
    // Makes EachFrame announce the removal when the time is up, in place of going idle.
    _isWaitingForRemoval = true;
    SpendAWhile(UnitState::Busy);
}

void Unit::SetInFight() {
    // SetState overwrites the state, so it has to be saved first.
    _restoreAfterFightState = _state;
    SetState(UnitState::Fight);
}

void Unit::CompleteFight() {
    // Another flow may have moved the unit on during the fight; restoring would then undo that.
    if (_state == UnitState::Fight) SetState(_restoreAfterFightState);
}

void Unit::EachFrame(float deltaTime) {
    // The timer stands still in other states, so a fight does not use up the time drawn for a
    // need.
    if (_state != UnitState::Transition && _state != UnitState::Busy) return;
    if ((_timer -= deltaTime) > 0) return;
    if (std::exchange(_isWaitingForRemoval, false)) {
        OnReadyForRemoval(*this);
    } else {
        SetState(UnitState::Idle);
    }
}

void Unit::SetState(UnitState state) {
    _state = state;
    stateIndicator->SetColor(stateColors[static_cast<int>(state)]);
    // The need picks the container, so this has to come before the reset below.
    if (state == UnitState::Busy) MoveInto(_room->GetContainerForNeed(_currentNeed));
    if (state == UnitState::Busy || state == UnitState::Transition) _currentNeed.reset();
    if (state == UnitState::Idle) {
        MoveInto(*_room->container);
        // Read again so that parts built since the last visit to idle are included.
        _availableNeeds = _room->GetNeeds();
        OnAvailableNeedsChanged(*this, _availableNeeds);
    }
    RefreshFightAvailability();
}

void Unit::SetStateAfterFight(UnitState state) {
    if (_state == UnitState::Fight) {
        // The latest change wins: a unit whose need is completed in mid-fight comes out busy or
        // walking, not still in need.
        _restoreAfterFightState = state;
    } else {
        SetState(state);
    }
}

void Unit::SpendAWhile(UnitState state) {
    DrawTimer();
    SetState(state);
}

void Unit::DrawTimer() {
    _timer = Random::Range(minBusyDuration, maxBusyDuration);
}

void Unit::RefreshFightAvailability() {
    // An idle unit can fight anywhere but in the registry room, one waiting for its need only in
    // the yard.
    const bool canFight = (_state == UnitState::Idle && _room != _surroundings.registryRoom) ||
                          (_state == UnitState::InNeed && _room == _surroundings.yardRoom);
    // Only a real change goes on to the handler, so a unit is not added or removed twice in a row.
    if (std::exchange(_canFight, canFight) == canFight) return;
    if (canFight) {
        _surroundings.fightUnitHandler->AddCombatUnit(this);
    } else {
        _surroundings.fightUnitHandler->RemoveCombatUnit(this);
    }
}

} // namespace Prototypes::Needs::Scripts
