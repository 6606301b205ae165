/*
 * Runs a toilet visit that needs paper as three child states in a row: ReceivePaperToiletState
 * waits for the gift, InToiletState uses it and ExitCellState brings him out, after which
 * CompleteNeed ends the need. Each child gets as its completion callback the ToiletWishState
 * method that starts the next one, so the order is kept in that class alone. The paper is not
 * passed between the states: InToiletState looks for it in the prisoner's hand.
 */
#include "tasks/toilet/ToiletWishState.h"

#include <utility>

#include "characters/behavior/IPrisonerState.h"
#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "characters/body/PrisonerAudioSource.h"
#include "characters/interaction/ExpectedObject.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/states/ToiletIdleState.h"
#include "foundation/animation/PrisonerAnimatorTrigger.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/core/Make.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "player/dialogues/DialogueData.h"
#include "player/objects/PickableObject.h"
#include "player/objects/Supplies.h"
#include "tasks/toilet/ExitCellState.h"
#include "tasks/toilet/ToiletEvents.h"
#include "world/cells/Cell.h"

namespace {

/// He hops about before his cell until he is handed paper.
class ReceivePaperToiletState final : public PrisonerTaskState, public IPrisonerObjectsInteractorObserver {
public:
    ReceivePaperToiletState(Prisoner& prisoner, const DialogueData* dialogueData, Callback<> onCompleted)
        : PrisonerTaskState(prisoner, std::move(onCompleted)), _dialogueData(dialogueData) {}

    void OnEnter() override {
        // A fight has cut his thanks short.
        if (_isReceived) return _onCompleted();
        _subscriptions.ObserveGifts(*_prisoner, this);
        ShowNeed();
        // Both cellmates wait at the first bed's spot.
        WalkTo(_prisoner->Cell().freeTransform[0]->Position(), Then(&ReceivePaperToiletState::AskForPaper),
               Trigger::Moving, Trigger::ToiletIdle);
    }

    // StopAsking is needed here for an exit before the gift has come. After a gift it runs for the
    // second time.
    void OnExit() override {
        HideNeed();
        StopAsking();
        PrisonerTaskState::OnExit();
    }

private:
    void AskForPaper() {
        AskFor(ExpectedObject::Paper, _dialogueData);
        ChangeState(Make<ToiletIdleState>(*_prisoner, nullptr));
    }

    // Whatever object arrives ends the wait; whether it is paper is settled by the cast in
    // InToiletState::OnEnter. The flag is set before the thanks begin, so that a re-entry during
    // them completes at once and he does not ask again.
    void PrisonerRecievedObject(PrisonerInteractor&, ExpectedObject, PickableObject&) override {
        _isReceived = true;
        StopAsking();
        Thank(_prisoner->Node(), _onCompleted);
    }

    const DialogueData* _dialogueData;
    bool _isReceived = false;
};

/// He takes the paper to his toilet and uses it.
class InToiletState final : public PrisonerTaskState {
public:
    InToiletState(Prisoner& prisoner, IStateEventsHandler& eventsHandler, Callback<> onCompleted)
        : PrisonerTaskState(prisoner, eventsHandler, std::move(onCompleted), {true, StateType::OnWalk}) {}

    void OnEnter() override {
        LogState("Toilet state started for ");
        // The cast gives null for empty hands as well as for another object. Both report a skipped
        // visit and complete at once, so he goes on to ExitCellState just as after a real one.
        if (!dynamic_cast<Paper*>(HeldObject())) {
            Report<PrisonerSkippedToiletEvent>();
            return _onCompleted();
        }
        ShowNeed();
        WalkTo(_prisoner->Cell().ToiletTargetTransform().Position(), Then(&InToiletState::TurnAround), Trigger::Moving,
               Trigger::ToiletIdle);
    }

    // Undoes the effects of all the steps, however far he got. Killing the turn keeps it from
    // leading on to SitDown after the exit, and the agent must be on again before he can walk out
    // of the cell.
    void OnExit() override {
        LogState("Toilet state ended for ");
        _turn.Kill();
        SetAgentEnabled(true);
        DropHeldObject();
        HideNeed();
        Uncover();
        StopSounds();
        PrisonerTaskState::OnExit();
    }

private:
    static constexpr float TurnDuration = 0.2f;

    void TurnAround() {
        Report<PrisonerCameToToilet>();
        HideNeed();
        // This points from the toilet to him, so adding it to his position gives a spot straight
        // behind his back as he faces the bowl. With the toilet at x = 2 and him at x = 3, away is
        // 1 and he turns towards x = 4.
        const Vec3 away = Position() - _prisoner->Cell().ToiletObjectTransform().Position();
        _turn = Tweens::LookAtLevel(_prisoner->Node(), Position() + away, TurnDuration)
                    .OnComplete(Then(&InToiletState::SitDown));
    }

    void SitDown() {
        // The agent stays off through sitting, straining and standing up; OnExit is what turns it
        // on again.
        SetAgentEnabled(false);
        SetCensored(true);
        _prisoner->Interactor().SetCensoredSitting(true);
        Play(Trigger::ToiletSitDown, Then(&InToiletState::Strain));
    }

    void Strain() {
        // A loop does not end with the clip, so StopSounds has to run both in StandUp and in
        // OnExit.
        _prisoner->AudioSource().DiarrheaAudioSource().PlayLoop();
        _prisoner->AudioSource().ToiletSittingAudioSource().Play();
        MakeFace(PrisonerFaceTrigger::BareTeethStart);
        Play(Trigger::ToiletSitting, Then(&InToiletState::StandUp));
    }

    void StandUp() {
        _prisoner->Cell().ToiletAudioSource().Play();
        StopSounds();
        // Reached only when the sitting clip has run to its end. On an earlier exit the paper is
        // still in his hand when OnExit calls DropHeldObject.
        CollectHeldObject();
        MakeFace(PrisonerFaceTrigger::BareTeethEnd);
        // Still screened while he rises, but where a standing body needs it: the seated place would be his chest.
        _prisoner->Interactor().SetCensoredSitting(false);
        Play(Trigger::ToiletStandUp, {this, [this] {
                                          Uncover();
                                          Play(_prisoner->AnimatorController().GetIdleTrigger());
                                          _onCompleted();
                                      }});
    }

    // Runs after the standing clip and again from OnExit, so each call in it has to bear
    // repeating.
    void Uncover() {
        RelaxFace();
        _prisoner->Interactor().SetCensoredSitting(false);
        SetCensored(false);
    }

    void StopSounds() {
        _prisoner->AudioSource().DiarrheaAudioSource().Stop();
        _prisoner->AudioSource().ToiletSittingAudioSource().Stop();
    }

    Tween _turn;
};

} // namespace

ToiletWishState::ToiletWishState(Prisoner& prisoner, const DialogueData* dialogueData,
                                 IStateEventsHandler& eventsHandler, Callback<> onCompleted)
    : ResumableTaskState(prisoner, eventsHandler, std::move(onCompleted)), _dialogueData(dialogueData) {}

// Each entry makes a new ReceivePaperToiletState with _isReceived false, so a run from the start
// waits for paper again.
void ToiletWishState::OnEnter() {
    ChangeState(Make<ReceivePaperToiletState>(*_prisoner, _dialogueData, Then(&ToiletWishState::OnPaperReceived)));
}

void ToiletWishState::OnPaperReceived() {
    Report<PrisonerReceivedPaperEvent>();
    // InToiletState gets the events handler because it reports events of its own, unlike the state
    // that waits for paper.
    ChangeState(Make<InToiletState>(*_prisoner, *_eventsHandler, Then(&ToiletWishState::LeaveCell)));
}

void ToiletWishState::LeaveCell() {
    ChangeState(Make<ExitCellState>(*_prisoner, Then(&ToiletWishState::CompleteNeed)));
}
