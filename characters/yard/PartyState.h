/// A prisoner takes a place in a chat circle and stays for some speeches.
#pragma once

#include "characters/states/PrisonerState.h"

class CommunicationParty;
class PartyCircle;

class PartyState final : public PrisonerState {
public:
    PartyState(Prisoner& prisoner, CommunicationParty& party, Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;

private:
    void OnArrived();

    CommunicationParty& _party;
    Callback<> _onCompleted;
    PartyCircle* _circle = nullptr;
    Vec3 _position{0};
};
