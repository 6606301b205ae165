/// A prisoner in a chat circle speaks when it is his turn and listens otherwise. Alone, he leaves after a time.
#pragma once

#include "characters/states/PrisonerState.h"
#include "world/chat/CommunicationParty.h"

class PartyDialogueState final : public PrisonerState, public ICommunicationPartyObserver {
public:
    PartyDialogueState(Prisoner& prisoner, CommunicationParty& communicationParty, PartyCircle& partyCircle,
                       int repliesCount, float timeOut, Callback<> onComplete);

    void OnEnter() override;
    void OnExit() override;

    void CommunicationPartyOnSpeakerChanged(CommunicationParty&, PartyCircle& circle, Prisoner& speaker) override;
    void CommunicationPartyOnPrisonersLeft(CommunicationParty&, PartyCircle& circle) override;
    void CommunicationPartyOnSpeakCompleted(CommunicationParty&, PartyCircle& circle) override;

private:
    // Reports are matched by the circle's address, so those about another circle are ignored, as
    // are those that arrive before he joins or after he leaves.
    bool IsIn(const PartyCircle& circle) const { return _hasJoined && &circle == &_partyCircle; }
    void Listen();
    void Speak();
    void OnSpoken();

    CommunicationParty& _communicationParty;
    PartyCircle& _partyCircle;
    // Speeches still to come in the circle before he completes; 1 or less means that the next one
    // is the last.
    int _repliesCount;
    float _timeOut;
    Callback<> _onComplete;
    // True from the start of OnEnter until the first OnExit.
    bool _hasJoined = false;
    // Set while the Listening animation is the one he was last given by a speaker change.
    bool _isListening = false;
};
