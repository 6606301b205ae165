/*
 * Runs a chain in which each step starts the next: the sit-down animation, the seated one with a
 * countdown, the stand-up animation and then the completion callback. The navigation agent is off
 * from OnEnter to OnExit, so the exit has to run to switch it on again.
 */
#include "characters/yard/BenchSitingState.h"

#include "characters/prisoner/Prisoner.h"
#include "platform/navigation/NavAgent.h"

BenchSitingState::BenchSitingState(Prisoner& prisoner, SceneObject& bench, float sitTime, Callback<> onCompleted)
    : PrisonerState(prisoner), _bench(bench), _sitTime(sitTime), _onCompleted(std::move(onCompleted)) {}

void BenchSitingState::OnEnter() {
    _prisoner->Agent().SetEnabled(false);
    _prisoner->Node().SetRotation(_bench->Rotation());
    Play(PrisonerAnimatorTrigger::SitDownInBench, Then(&BenchSitingState::OnSeated));
}

void BenchSitingState::OnExit() {
    _prisoner->Agent().SetEnabled(true);
    _onCompleted = nullptr;
    StopAll();
}

void BenchSitingState::OnSeated() {
    Play(PrisonerAnimatorTrigger::SitingInBench);
    StartCountdown(_sitTime, Then(&BenchSitingState::StandUp));
}

void BenchSitingState::StandUp() {
    Play(PrisonerAnimatorTrigger::StandUpFromBench, Then(&BenchSitingState::OnStoodUp));
}
