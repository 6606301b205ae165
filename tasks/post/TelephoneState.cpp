/*
 * Takes a prisoner through a phone call as a chain of callbacks: walk to the phone, lift the
 * handset, talk, hang up. The talking is an inner state of its own that counts cycles of its clip
 * and then calls back into HangUp. The phone is held from OnEnter on and has to be given back on
 * every way out, so both the hanging up and OnExit call ReleasePhone.
 */
#include "tasks/post/TelephoneState.h"

#include <utility>

#include "characters/body/PrisonerContainers.h"
#include "foundation/animation/PrisonerAnimatorTrigger.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "platform/core/Make.h"
#include "platform/core/Random.h"
#include "world/facilities/Telephones.h"

namespace {

class TelephoneTalkingState final : public PrisonerTaskState {
public:
    TelephoneTalkingState(Prisoner& prisoner, Callback<> onCompleted)
        : PrisonerTaskState(prisoner, std::move(onCompleted)),
          _cyclesLeft(Random::Range(prisoner.Config().minPhoneTalkingCount, prisoner.Config().maxPhoneTalkingCount)) {}

    void OnEnter() override {
        // The clip loops, and reports once per cycle.
        Play(Trigger::PhoneTalk, {this, [this] {
                                      // Counts down before it compares. Starting from 3, the
                                      // reports leave 2, 1 and 0, and the third ends the talk. A
                                      // start of 0 or less ends it at the first report.
                                      if (--_cyclesLeft <= 0) _onCompleted();
                                  }});
        MakeFace(PrisonerFaceTrigger::Speaking);
    }

    void OnExit() override { RelaxFace(); }

private:
    int _cyclesLeft;
};

} // namespace

TelephoneState::TelephoneState(Prisoner& prisoner, Telephones* telephones, Callback<> onCompleted)
    : PrisonerTaskState(prisoner, std::move(onCompleted)), _telephones(telephones) {}

void TelephoneState::OnEnter() {
    _phone = _telephones ? _telephones->GetTelephoneTransform() : nullptr;
    // With no telephones or no phone to be had, the call is skipped and the state completes at
    // once.
    if (!_phone) return _onCompleted();
    WalkTo(_phone->PrisonerTransform().Position(), Then(&TelephoneState::PickUpHandset));
}

void TelephoneState::OnExit() {
    // Matters when the call is cut short. After a normal hanging up the phone is already released
    // and this does nothing.
    ReleasePhone();
    PrisonerTaskState::OnExit();
}

void TelephoneState::PickUpHandset() {
    StandIdle();
    AlignWith(_phone->PrisonerTransform());
    const Callback<> talk{
        this, [this] { ChangeState(Make<TelephoneTalkingState>(*_prisoner, Then(&TelephoneState::HangUp))); }};
    // Runs at the moment in the clip when the hand takes the handset, while the talk callback
    // waits for the clip to end.
    const Callback<> lift{this, [this] { Attach(_phone->Handset(), _prisoner->Containers().PhoneContainer()); }};
    Play(Trigger::PhoneTake, talk, At(AnimationEvent::PhonePickUp, lift));
}

void TelephoneState::HangUp() {
    StandIdle();
    // The phone is freed during the clip, at the moment the handset goes down. The state completes
    // only when the clip is over.
    Play(Trigger::PhonePutDown, _onCompleted, At(AnimationEvent::PhonePutDown, Then(&TelephoneState::ReleasePhone)));
}

void TelephoneState::ReleasePhone() {
    // Makes a second call harmless. A phone that is set also proves that _telephones is not null,
    // since it came from there.
    if (!_phone) return;
    // Done before the phone is freed, so that the next caller finds the handset in its place.
    _phone->ResetHandset();
    // The exchange clears _phone before SetTelephoneFree runs, so the same phone is not handed
    // back twice.
    _telephones->SetTelephoneFree(std::exchange(_phone, nullptr));
}
