/*
 * Has a prisoner hit a punching bag a drawn number of times. TryStart claims a bag and walks him
 * to it, then WaitForAttack and Attack take turns until _repeatsLeft runs out. TidyUp returns the
 * bag and undoes the changes to his gloves.
 */
#include "tasks/yard/AttackBagState.h"

#include <array>
#include <utility>

#include "characters/combat/IFighter.h"
#include "characters/suits/PrisonerSuitComponent.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "player/objects/Supplies.h"
#include "world/facilities/PunchingBagsCourt.h"

AttackBagState::AttackBagState(Prisoner& prisoner, PunchingBagsCourt* court, Callback<> onCompleted)
    : YardActivityState(prisoner, std::move(onCompleted), "AttackBagState"),
      _court(court),
      _gloves(dynamic_cast<BoxingGloves*>(HeldObject())) {
    DrawRepeats(prisoner.Config().minPunchingBagCount, prisoner.Config().maxPunchingBagCount);
}

bool AttackBagState::TryStart() {
    // Without gloves or a court no bag is asked for, so a refusal leaves nothing claimed.
    _bag = _gloves && _court ? _court->GetBag() : nullptr;
    if (!_bag) return false;
    WalkTo(_bag->AttackPoint().Position(), {this, [this] {
                                                AlignWith(_bag->AttackPoint());
                                                Play(Trigger::ToCombat, Then(&AttackBagState::WaitForAttack));
                                            }});
    return true;
}

void AttackBagState::TidyUp() {
    if (_gloves) _gloves->Node().SetActive(true);
    _prisoner->SuitComponent().SetBoxingGlovesActive(false);
    // A bag can only have come from _court, so a bag that is set means the court is set too.
    if (_bag) _court->SetBagFree(std::exchange(_bag, nullptr));
}

void AttackBagState::WaitForAttack() {
    Play(Trigger::CombatIdle);
    StartCountdown(_prisoner->Config().delayBetweenAttacks, Then(&AttackBagState::Attack));
}

void AttackBagState::Attack() {
    constexpr std::array types{AttackType::Series, AttackType::Body, AttackType::RightHand};
    const AttackType type = EnumerableExtensions::RandomObject(types);
    // The type is captured by value because the blow lands after Attack has returned. With 3
    // repeats drawn, the first two clips lead back to WaitForAttack and the third completes.
    Play(_prisoner->AnimatorController().GetAttackTrigger(type),
         {this, [this] { --_repeatsLeft > 0 ? WaitForAttack() : _onCompleted(); }},
         At(AnimationEvent::Attack, {this, [this, type] { _bag->TakeHit(type); }}));
}
