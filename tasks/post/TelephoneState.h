/// A prisoner makes a call from a free phone.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonerTaskState.h"

class Phone;
class Telephones;

class TelephoneState final : public PrisonerTaskState {
public:
    TelephoneState(Prisoner& prisoner, Telephones* telephones, Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;

private:
    void PickUpHandset();
    void HangUp();
    void ReleasePhone();

    // May be null, and then the state completes as soon as it is entered.
    Telephones* _telephones;
    // Set only while this state holds a phone. Null is what ReleasePhone takes as nothing to do.
    Phone* _phone = nullptr;
};
