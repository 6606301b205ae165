#include "tasks/rest/BedStates.h"

#include <utility>

#include "characters/behavior/IPrisonerState.h"
#include "characters/body/EyesController.h"
#include "characters/body/PrisonerAnimatorController.h"
#include "characters/body/PrisonerAudioSource.h"
#include "characters/body/PrisonerEffects.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/SceneObject.h"
#include "world/cells/Cell.h"

bool BedState::IsInFirstBed() const {
    return _prisoner->IndexInCell() == 0;
}

void StandByBed(Prisoner& prisoner) {
    if (prisoner.Agent().IsEnabled()) return;
    const Vec3 standingPoint = prisoner.Cell().prisonerTransform[prisoner.IndexInCell()]->Position();
    SceneObject& body = prisoner.Node();
    body.SetRotation(Math::LookRotation(Math::Flat(standingPoint - body.Position())));
    body.SetPosition(standingPoint);
    prisoner.Agent().SetEnabled(true);
}

void SetAsleep(Prisoner& prisoner, bool isAsleep) {
    prisoner.Effects().SetSleepEffectActive(isAsleep);
    prisoner.EyesController().SetEyesClosed(isAsleep);
    SFXAudioSource& snoring = prisoner.AudioSource().SnoringAudioSource();
    isAsleep ? snoring.PlayLoop() : snoring.Stop();
}

PrisonerSleepingState::PrisonerSleepingState(Prisoner& prisoner, Callback<> onCompleted)
    : BedState(prisoner, std::move(onCompleted)),
      _sleepingTime(Random::Range(prisoner.Config().minSleepingTime, prisoner.Config().maxSleepingTime)) {}

void PrisonerSleepingState::OnEnter() {
    Play(_prisoner->AnimatorController().GetLayingTrigger());
    SetAsleep(*_prisoner, true);
    StartCountdown(_sleepingTime, _onCompleted);
}

void PrisonerSleepingState::OnExit() {
    BedState::OnExit();
    SetAsleep(*_prisoner, false);
}

PrisonerWakeUpState::PrisonerWakeUpState(Prisoner& prisoner, Callback<> onCompleted)
    : BedState(prisoner, std::move(onCompleted)) {}

void PrisonerWakeUpState::OnEnter() {
    Play(_prisoner->AnimatorController().GetWakeUpTrigger(IsInFirstBed()), {this, [this] {
                                                                                StandByBed(*_prisoner);
                                                                                _onCompleted();
                                                                            }});
}

WakeUpState::WakeUpState(Prisoner& prisoner, Callback<> onCompleted, Callback<> onCancelled)
    : BedState(prisoner, std::move(onCompleted), {true, StateType::InCell}), _onCancelled(std::move(onCancelled)) {}

void WakeUpState::OnEnter() {
    _subscriptions.Listen(_prisoner->Cell(), _prisoner->Cell().OnToggle, {this, &WakeUpState::CheckDoor});
    CheckDoor();
}

void WakeUpState::OnExit() {
    if (!_isWakedUp) _onCancelled();
    BedState::OnExit();
}

void WakeUpState::CheckDoor() {
    if (!_prisoner->Cell().IsOpened()) return;
    _subscriptions.Clear();
    const PrisonerConfig& config = _prisoner->Config();
    StartCountdown(Random::Range(config.minWakeUpTime, config.maxWakeUpTime), Then(&WakeUpState::WakeUp));
}

void WakeUpState::WakeUp() {
    SetAsleep(*_prisoner, false);
    PrisonerAnimatorController& animator = _prisoner->AnimatorController();
    animator.SetTrigger(animator.GetWakeUpTrigger(IsInFirstBed()), Then(&WakeUpState::OnWokenUp), _onCancelled);
}

void WakeUpState::OnWokenUp() {
    _isWakedUp = true;
    const PrisonerConfig& config = _prisoner->Config();
    StartCountdown(Random::Range(config.minIdleTimeAfterWakeUp, config.maxIdleTimeAfterWakeUp), _onCompleted);
    StandByBed(*_prisoner);
    StandIdle();
}
