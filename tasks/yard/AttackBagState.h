/// A prisoner boxes a punching bag.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/yard/YardActivityState.h"

class BoxingGloves;
class PunchingBag;
class PunchingBagsCourt;

class AttackBagState final : public YardActivityState {
public:
    AttackBagState(Prisoner& prisoner, PunchingBagsCourt* court, Callback<> onCompleted);

private:
    bool TryStart() override;
    void TidyUp() override;
    void WaitForAttack();
    void Attack();

    PunchingBagsCourt* _court;
    // Set only while he has a claim on the bag.
    PunchingBag* _bag = nullptr;
    // Taken from his hand at construction. Null if he held something else or nothing, and then
    // TryStart refuses.
    Ref<BoxingGloves> _gloves;
};
