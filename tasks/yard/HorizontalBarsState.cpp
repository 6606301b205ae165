/*
 * Leads a prisoner to a bar and has him do a drawn number of pull-ups. HorizontalBarsState claims
 * the bar, walks him there and starts one of two child states according to the kind of bar. The
 * child gets the parent's own completion callback, so the end of its jump-off clip completes the
 * whole activity.
 */
#include "tasks/yard/HorizontalBarsState.h"

#include <utility>

#include "characters/body/PrisonerAudioSource.h"
#include "characters/looks/PrisonerSkinChanger.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/core/Make.h"
#include "world/facilities/HorizontalBarCourt.h"

namespace {

/// He jumps up, pulls himself up a few times and jumps off. The two kinds of bar differ only in their clips.
class PullUpState : public YardActivityState {
protected:
    // The derived classes fill this by position, so the order of the fields must stay jump,
    // pull-up, jump-off.
    struct Clips {
        Trigger jump, pullUp, jumpOff;
    };

    PullUpState(Prisoner& prisoner, int count, Callback<> onCompleted, const char* label, Clips clips)
        : YardActivityState(prisoner, std::move(onCompleted), label), _clips(clips) {
        // The parent has already drawn the number, so it is set directly here and not drawn a
        // second time.
        _repeatsLeft = count;
    }

private:
    bool TryStart() override {
        // The clips carry him off the ground, so the agent must not steer him meanwhile. Nothing
        // here can be refused, as the parent has claimed the bar before this state is made.
        SetAgentEnabled(false);
        Play(_clips.jump, Then(&PullUpState::PullUp));
        return true;
    }

    void PullUp() {
        const Callback<> breatheOut{&_prisoner->AudioSource().BlowingOutAudioSource(), &SFXAudioSource::Play};
        Repeat(_clips.pullUp, {this, [this] { Play(_clips.jumpOff, _onCompleted); }},
               At(AnimationEvent::BlowingOut, breatheOut));
    }

    Clips _clips;
};

class HorizontalBarPullUpState final : public PullUpState {
public:
    HorizontalBarPullUpState(Prisoner& prisoner, int count, Callback<> onCompleted)
        : PullUpState(prisoner, count, std::move(onCompleted), "Bar pull up",
                      {Trigger::BarJump, Trigger::PullUpBar, Trigger::BarJumpOff}) {}
};

class HorizontalBarsPullUpState final : public PullUpState {
public:
    HorizontalBarsPullUpState(Prisoner& prisoner, int count, Callback<> onCompleted)
        : PullUpState(prisoner, count, std::move(onCompleted), "Bars pull up",
                      {Trigger::BarsJump, Trigger::PullUpBars, Trigger::BarsJumpOff}) {}
};

} // namespace

HorizontalBarsState::HorizontalBarsState(Prisoner& prisoner, HorizontalBarCourt* court, Callback<> onCompleted)
    : YardActivityState(prisoner, std::move(onCompleted), "HorizontalBarsState"), _court(court) {}

bool HorizontalBarsState::TryStart() {
    // A missing court and a court with no bar to give end alike: nothing is claimed and the start
    // is refused.
    _bar = _court ? _court->GetBar() : nullptr;
    if (!_bar) return false;
    WalkTo(_bar->Position(), Then(&HorizontalBarsState::OnArrived));
    return true;
}

void HorizontalBarsState::TidyUp() {
    _prisoner->SkinChanger().SetBandageActive(false);
    // A bar can only have come from _court, so no separate check of the court is needed. The
    // exchange makes sure the bar is given back once.
    if (_bar) _court->SetBarFree(std::exchange(_bar, nullptr));
}

void HorizontalBarsState::OnArrived() {
    SnapTo(*_bar);
    // Has to come before the child is made, because the child takes _repeatsLeft as its count.
    DrawRepeats(_prisoner->Config().minPullUpCount, _prisoner->Config().maxPullUpCount);
    if (_court->IsHorizontalBar(_bar))
        return ChangeState(Make<HorizontalBarPullUpState>(*_prisoner, _repeatsLeft, _onCompleted));
    ChangeState(Make<HorizontalBarsPullUpState>(*_prisoner, _repeatsLeft, _onCompleted));
}
