/// Anyone who can take part in a fight: a prisoner or the player.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/NamedEnum.h"

class SceneObject;

NAMED_ENUM(AttackType, Body, Slap, Series, RightHand, LeftLeg, RightLeg);
/// A standing fighter is punched, a sitting one kicked.
NAMED_ENUM(BodyPosition, Sitting, Standing);
NAMED_ENUM(CounterAttackAbility, None, Medium, High);

class IFighter {
public:
    Event<IFighter&> OnDefeated;
    /// With this fighter and the target that left the fight.
    Event<IFighter&, IFighter&> OnTargetLeaveFormBattle;

    virtual ~IFighter() = default;

    virtual SceneObject& Transform() const = 0;
    virtual int CurrentHealth() const = 0;
    virtual ::BodyPosition BodyPosition() const = 0;
    virtual ::CounterAttackAbility CounterAttackAbility() const = 0;
    virtual void TakeHit(SceneObject& attackPoint, int damage, AttackType attackType, IFighter& attacker) = 0;
    /// `attacker` has chosen this fighter as a target.
    virtual void NotifyTargetedForAttack(IFighter& attacker) = 0;
    /// Ends this fighter's current fight.
    virtual void ResetEnemies() = 0;
};

using Fighters = std::vector<Ref<IFighter>>;

/// The blow that starts a fight. The default one means that there was none.
struct EntryHit {
    int damage = 0;
    AttackType attackType = AttackType::Body;
};
