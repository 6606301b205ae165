/*
 * Borrows a free barbell from the court and passes control from clip to clip through callbacks:
 * walk, lie down, take off, lift, return, stand up. The barbell stays borrowed until TidyUp, which
 * puts it back in its container and frees it, even after an interruption.
 */
#include "tasks/yard/PushUpState.h"

#include <utility>

#include "characters/body/PrisonerContainers.h"
#include "characters/looks/PrisonerSkinChanger.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "world/facilities/BarbellsCourt.h"

PushUpState::PushUpState(Prisoner& prisoner, BarbellsCourt* court, Callback<> onCompleted)
    : YardActivityState(prisoner, std::move(onCompleted), "PushUpBarbellsState"), _court(court) {
    DrawRepeats(prisoner.Config().minLiftCount, prisoner.Config().maxLiftCount);
}

bool PushUpState::TryStart() {
    _barbell = _court ? _court->GetFreeBarbell() : nullptr;
    if (!_barbell) return false;
    WalkTo(_barbell->PrisonerTransform().Position(), Then(&PushUpState::LieDown));
    return true;
}

void PushUpState::TidyUp() {
    _prisoner->SkinChanger().SetBandageActive(false);
    // Null means that nothing was borrowed, and then the court may be null too, so neither is
    // touched.
    if (!_barbell) return;
    Attach(_barbell->BarbellObject(), _barbell->BarbellContainer());
    _court->SetBarbellFree(std::exchange(_barbell, nullptr));
}

void PushUpState::LieDown() {
    // The agent stays off for the whole exercise; OnExit of the base class turns it on again.
    SetAgentEnabled(false);
    SnapTo(_barbell->PrisonerTransform());
    Play(Trigger::LieDownForBarbell, {this, [this] {
                                          Attach(_barbell->BarbellObject(), _prisoner->Containers().BarbellContainer());
                                          Play(Trigger::TakeOffBarbell, Then(&PushUpState::Lift));
                                      }});
}

void PushUpState::Lift() {
    Repeat(Trigger::PushUpBarbell, {this, [this] { Play(Trigger::ReturnBarbell, Then(&PushUpState::StandUp)); }});
}

void PushUpState::StandUp() {
    Attach(_barbell->BarbellObject(), _barbell->BarbellContainer());
    Play(Trigger::StandUpFromBarbell, _onCompleted);
}
