/*
 * Takes the sick prisoner from a booked standing point through his complaint to his reaction to a
 * medicine. Suffer puts up the request, a gift takes it down again, and React plays once the
 * swallowing animations are over. From there he either completes the need or falls back into
 * Suffer. _isMedicineTaken is settled as soon as the gift arrives, so that a fight in the middle
 * of the reaction does not lose the outcome.
 */
#include "tasks/healup/HealUpState.h"

#include <utility>

#include "characters/behavior/IPrisonerState.h"
#include "characters/body/PrisonerAudioSource.h"
#include "characters/body/PrisonerEffects.h"
#include "foundation/animation/PrisonerAnimatorTrigger.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/scene/SceneObject.h"
#include "player/dialogues/DialogueData.h"
#include "player/objects/PickableObject.h"
#include "world/places/PrisonerIdleStateContext.h"

HealUpState::HealUpState(Prisoner& prisoner, SceneObject& player, DiseaseType diseaseType,
                         const DialogueData* dialogueData, Callback<> onCompleted)
    : ResumableTaskState(prisoner, std::move(onCompleted), {true, StateType::OnWalk}),
      _player(player),
      _diseaseType(diseaseType),
      _dialogueData(dialogueData) {}

void HealUpState::OnEnter() {
    LogState("HealUpState started for ");
    // A point he already holds is kept, so entering again does not book a second one.
    if (!_standingPoint) {
        _standingPoint = _prisoner->IdleStateContext()->GetFreePoint(Position(), _prisoner->Config().movingDistance);
        _standingPoint->SetBusy(true);
    }
    _subscriptions.ObserveGifts(*_prisoner, this);
    WalkTo(_standingPoint->Node().Position(), Then(&HealUpState::Suffer));
}

void HealUpState::OnExit() {
    LogState("HealUpState exit for ");
    // The pointer is cleared as the point is freed, so a second exit cannot free a point that
    // someone else has taken since.
    if (_standingPoint) std::exchange(_standingPoint, nullptr)->SetBusy(false);
    RelaxFace();
    DropHeldObject();
    StopAsking();
    HideNeed();
    ResumableTaskState::OnExit();
}

void HealUpState::OnSuspendWithCombat() {
    DropHeldObject();
    RelaxFace();
    Stop();
}

void HealUpState::OnContinueAfterCombat() {
    // If combat cuts short his thanks or his wagging finger, the need completes without replaying
    // them.
    _isMedicineTaken ? CompleteNeed() : Suffer();
}

// Reached on arrival, after combat and after a medicine that did nothing, so it puts back the
// need, the request and the face each time.
void HealUpState::Suffer() {
    ShowNeed();
    AskFor(ExpectedObject::Medicine, _dialogueData);
    StandIdle();
    MakeFace(PrisonerFaceTrigger::Suffering);
    if (_diseaseType == DiseaseType::Head) return Play(Trigger::HeadHurt);
    Play(Trigger::StomachHurt, {},
         At(AnimationEvent::Splash, {this, [this] {
                                         _prisoner->AudioSource().FoofSplashAudioSource().Play();
                                         _prisoner->Effects().PlayFoofSplashEffect();
                                     }}));
}

void HealUpState::PrisonerRecievedObject(PrisonerInteractor&, ExpectedObject, PickableObject& object) {
    const auto* medical = dynamic_cast<Medical*>(&object);
    if (!medical) return;
    const MedicalType medicine = medical->Type();
    // A medicine that neither cures nor harms leaves this false, and he will ask again.
    _isMedicineTaken = medicine == CureFor(_diseaseType) || IsHarmful(medicine);
    StopAsking();
    HideNeed();
    RelaxFace();
    // The callback carries a copy of the type, so React never has to look at the object again.
    PlayInOrder({Trigger::StomachHurtEnd, Trigger::TakeMedicine}, {this, [this, medicine] { React(medicine); }});
}

void HealUpState::React(MedicalType medicine) {
    LetHeldObjectFall();
    // The shared ending of both harmful reactions below: he scolds the player, then the need
    // completes.
    const Callback<> wagFinger{this, [this] { Play(Trigger::NoWithFinger, Then(&HealUpState::CompleteNeed)); }};
    if (medicine == CureFor(_diseaseType)) {
        Play(Trigger::Standing, {this, [this] { Thank(_player, Then(&HealUpState::CompleteNeed)); }});
    } else if (medicine == MedicalType::Ethanol) {
        PlayInOrder({Trigger::DrunkStanding, Trigger::DrunkFall, Trigger::DrunkCrawl, Trigger::DrunkStandUp},
                    wagFinger);
    } else if (medicine == MedicalType::PepperOintment) {
        Play(Trigger::FireBurp, wagFinger,
             At(AnimationEvent::Fire, {&_prisoner->Effects(), &PrisonerEffects::PlayFireEffect}));
    } else {
        Play(Trigger::NoShakingHead, Then(&HealUpState::Suffer));
    }
}
