/*
 * Brings a prisoner to a place in a chat circle and hands over to PartyDialogueState on arrival.
 * The place taken in OnEnter stays his until OnExit gives it back.
 */
#include "characters/yard/PartyState.h"

#include "characters/prisoner/Prisoner.h"
#include "characters/yard/PartyDialogueState.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "platform/core/Random.h"
#include "world/chat/CommunicationParty.h"
#include "world/chat/PartyCircle.h"

PartyState::PartyState(Prisoner& prisoner, CommunicationParty& party, Callback<> onCompleted)
    : PrisonerState(prisoner, false, StateType::OnWalk), _party(party), _onCompleted(std::move(onCompleted)) {}

void PartyState::OnEnter() {
    _circle = _party.GetPartyCircle();
    // With no circle to join he idles for the shortest idle time and then completes, so the caller
    // still gets its callback.
    if (!_circle) return IdleFor(_prisoner->Config().minIdleTime, _onCompleted);
    _position = _circle->GetRandomPosition();
    WalkTo(_position, Then(&PartyState::OnArrived));
}

void PartyState::OnExit() {
    // A null circle means that no place was taken, so there is nothing to return.
    if (PartyCircle* circle = std::exchange(_circle, nullptr)) circle->AddFreePosition(_position);
    StopAll();
}

void PartyState::OnArrived() {
    StandIdle();
    // The circle may have ceased to exist while he was walking.
    if (!_party.IsCircleExists(*_circle)) return _onCompleted();

    const PrisonerConfig& config = _prisoner->Config();
    // The circle's type picks the range; the number drawn is what the dialogue counts down.
    const int speeches = _circle->CircleType() == CircleType::Small
                             ? Random::Range(config.minDialogueRepliesCount, config.maxDialogueRepliesCount)
                             : Random::Range(config.minPartyDialogueRepliesCount, config.maxPartyDialogueRepliesCount);
    const float timeOut = Random::Range(config.minTimeOutTimer, config.maxTimeOutTimer);
    ChangeState(Make<PartyDialogueState>(*_prisoner, _party, *_circle, speeches, timeOut, _onCompleted));
}
