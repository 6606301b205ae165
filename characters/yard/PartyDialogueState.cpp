/*
 * Takes a prisoner through his stay in one chat circle. OnEnter joins him to the party and
 * observes it; from then on the party's callbacks decide whether he speaks or listens and when he
 * is done. When his own speaking animation ends he reports it to the party, whose callback counts
 * the speech. OnExit undoes the joining.
 */
#include "characters/yard/PartyDialogueState.h"

#include "characters/prisoner/Prisoner.h"
#include "world/chat/PartyCircle.h"

PartyDialogueState::PartyDialogueState(Prisoner& prisoner, CommunicationParty& communicationParty,
                                       PartyCircle& partyCircle, int repliesCount, float timeOut, Callback<> onComplete)
    : PrisonerState(prisoner, false, StateType::OnWalk),
      _communicationParty(communicationParty),
      _partyCircle(partyCircle),
      _repliesCount(repliesCount),
      _timeOut(timeOut),
      _onComplete(std::move(onComplete)) {}

void PartyDialogueState::OnEnter() {
    _hasJoined = true;
    Face(_partyCircle.Node().Position());
    _communicationParty.AddObserver(this);
    // Asked before he is added, so that it describes the circle as he found it and not a speech
    // that his joining might start.
    const bool wasSomeoneSpeaking = _communicationParty.IsSomeoneSpeaking(_partyCircle);
    _communicationParty.AddPrisonerToCircle(*_prisoner, _partyCircle);

    if (_communicationParty.IsSingleInCircle(_partyCircle)) {
        StartCountdown(_timeOut, _onComplete);
        StandIdle();
    } else if (wasSomeoneSpeaking) {
        Listen();
    }
}

void PartyDialogueState::OnExit() {
    // Clearing the flag as it is read makes a second exit, or one without an enter, do nothing, so
    // he is removed from the circle once.
    if (!std::exchange(_hasJoined, false)) return;
    _prisoner->AnimatorController().SetFaceLayerActive(false);
    StopAll();
    _communicationParty.RemoveObserver(this);
    _communicationParty.RemovePrisonerFromCircle(*_prisoner, _partyCircle);
}

void PartyDialogueState::CommunicationPartyOnSpeakerChanged(CommunicationParty&, PartyCircle& circle,
                                                            Prisoner& speaker) {
    if (!IsIn(circle)) return;
    // The time limit that OnEnter sets for a prisoner on his own no longer applies once somebody
    // speaks.
    StopCountdown();
    if (&speaker == _prisoner) {
        Speak();
    } else {
        Listen();
    }
}

void PartyDialogueState::CommunicationPartyOnPrisonersLeft(CommunicationParty&, PartyCircle& circle) {
    if (IsIn(circle)) _onComplete();
}

void PartyDialogueState::CommunicationPartyOnSpeakCompleted(CommunicationParty&, PartyCircle& circle) {
    if (!IsIn(circle)) return;
    // Speeches by others count as well as his own. With a count of 3 he is marked ready again
    // after the first and second, and completes after the third.
    if (--_repliesCount > 0) {
        _communicationParty.MarkPrisonerReady(*_prisoner, circle, true);
    } else {
        _onComplete();
    }
}

void PartyDialogueState::Listen() {
    // A change from one speaker to another must not restart the animation of a prisoner who is
    // already listening; Speak clears the flag.
    if (!std::exchange(_isListening, true)) Play(PrisonerAnimatorTrigger::Listening);
}

void PartyDialogueState::Speak() {
    PrisonerAnimatorController& animator = _prisoner->AnimatorController();
    _isListening = false;
    animator.SetFaceLayerActive(true);
    animator.SetFaceTrigger(PrisonerFaceTrigger::Speaking);
    Play(animator.GetSpeakingTrigger(), Then(&PartyDialogueState::OnSpoken));
}

void PartyDialogueState::OnSpoken() {
    if (!_hasJoined) return;
    _prisoner->AnimatorController().SetFaceLayerActive(false);
    Play(_prisoner->AnimatorController().GetIdleTrigger());
    _communicationParty.OnSpeakCompleted(_partyCircle);
}
