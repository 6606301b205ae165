/*
 * Chains waiting clips, each starting the next on completion, and mixes in a second clip at a
 * fixed rhythm.
 */
#include "characters/states/ToiletIdleState.h"

#include "world/places/StandingPoint.h"

constexpr int SwitchAnimationCount = 3;

ToiletIdleState::ToiletIdleState(Prisoner& prisoner, StandingPoint* standingPoint)
    : PrisonerState(prisoner), _standingPoint(standingPoint) {}

void ToiletIdleState::OnEnter() {
    Play(PrisonerAnimatorTrigger::ToiletIdle, Then(&ToiletIdleState::PlayNext));
}

void ToiletIdleState::OnExit() {
    if (_standingPoint) _standingPoint->SetBusy(false);
}

void ToiletIdleState::PlayNext() {
    // The count runs 1, 2, 0, and 0 picks ToiletIdle2. After the first one, two ToiletIdle clips
    // come between.
    _idleAnimationCount = (_idleAnimationCount + 1) % SwitchAnimationCount;
    Play(_idleAnimationCount == 0 ? PrisonerAnimatorTrigger::ToiletIdle2 : PrisonerAnimatorTrigger::ToiletIdle,
         Then(&ToiletIdleState::PlayNext));
}
