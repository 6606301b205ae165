/*
 * Sends the prisoner to the board and lets one looping clip drive the throwing: its events take
 * and throw darts, and its report at the end of a cycle checks whether any throws are left.
 */
#include "tasks/yard/ThrowDartsState.h"

#include <utility>

#include "characters/body/PrisonerContainers.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "platform/core/Random.h"
#include "player/objects/Dart.h"
#include "world/facilities/DartsObject.h"

ThrowDartsState::ThrowDartsState(Prisoner& prisoner, DartsObject* dartsObject, Callback<> onCompleted)
    : PrisonerTaskState(prisoner, std::move(onCompleted)),
      _dartsObject(dartsObject),
      _throwCount(Random::Range(prisoner.Config().minDartThrowCount, prisoner.Config().maxDartThrowCount)) {}

void ThrowDartsState::OnEnter() {
    if (!_dartsObject) return _onCompleted();
    WalkTo(_dartsObject->PrisonerTransform().Position(), Then(&ThrowDartsState::StartThrowing));
}

void ThrowDartsState::OnExit() {
    if (_dartsObject) _dartsObject->ClearAll();
    PrisonerTaskState::OnExit();
}

void ThrowDartsState::StartThrowing() {
    StandIdle();
    AlignWith(_dartsObject->PrisonerTransform());
    TakeDart();
    // The clip loops, and reports once per cycle.
    Play(Trigger::ThrowDart,
         {this,
          [this] {
              // With a count of 1, the first throw brings it to 0, the clip's later call for a new
              // dart is ignored, and the end of that cycle completes the state.
              if (_throwCount <= 0) _onCompleted();
          }},
         Then(&ThrowDartsState::OnAnimationEvent));
}

void ThrowDartsState::TakeDart() {
    // Called once before the clip starts, because the clip throws before it reaches for the next
    // dart.
    _dart = _dartsObject->GetDart();
    Attach(_dart->Node(), _prisoner->Containers().DartContainer());
}

void ThrowDartsState::OnAnimationEvent(AnimationEvent event) {
    if (_throwCount <= 0) return;
    if (event == AnimationEvent::GetDart) return TakeDart();
    if (event != AnimationEvent::ThrowDart) return;
    _dart->MoveTo(_dartsObject->GetTarget(), _dartsObject->Container());
    --_throwCount;
}
