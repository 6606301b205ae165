/// The moves of a fight. Any of their targets can be released and destroyed meanwhile.
#pragma once

#include "characters/combat/IFighter.h"
#include "characters/states/PrisonerState.h"

class MovingState;

float DistanceBetween(const Prisoner& prisoner, const IFighter& fighter);

/// A move against one fighter, which reports its end unless it was left first.
class CombatMove : public PrisonerState {
public:
    void OnExit() override;

protected:
    CombatMove(Prisoner& prisoner, IFighter& target, Callback<> onDone);

    void FaceTarget();
    void Finish() { _onDone(); }

    Ref<IFighter> _target;

private:
    Callback<> _onDone;
};

class AttackState final : public CombatMove {
public:
    AttackState(Prisoner& prisoner, IFighter& target, Callback<> onDone)
        : CombatMove(prisoner, target, std::move(onDone)) {}

    void OnEnter() override;

private:
    void OnAnimationEvent(AnimationEvent event);

    AttackType _attackType = AttackType::Body;
};

/// Chases until the target is in reach, or `maxDistance` away. Given `onOutOfReach`, he also gives up when no way
/// leads to the target, as behind bars or a shut door, and reports that instead.
class CombatMovingState final : public CombatMove {
public:
    CombatMovingState(Prisoner& prisoner, IFighter& target, float maxDistance, Callback<> onDone,
                      Callback<> onOutOfReach = {})
        : CombatMove(prisoner, target, std::move(onDone)),
          _maxDistance(maxDistance),
          _onOutOfReach(std::move(onOutOfReach)) {}

    void OnEnter() override;
    void OnExit() override;

private:
    void Tick(float deltaTime) override;

    float _maxDistance;
    Callback<> _onOutOfReach;
    std::shared_ptr<MovingState> _movingState;
    Vec3 _lastTargetPosition{0};
};

/// Keeps his guard up until the target steps out of reach.
class CombatIdleState final : public CombatMove {
public:
    CombatIdleState(Prisoner& prisoner, IFighter& target, Callback<> onDone)
        : CombatMove(prisoner, target, std::move(onDone)) {}

    void OnEnter() override;

private:
    void Tick(float deltaTime) override;
};

class TakeDamageState final : public CombatMove {
public:
    TakeDamageState(Prisoner& prisoner, int damage, AttackType attackType, IFighter& attacker, Callback<> onDone)
        : CombatMove(prisoner, attacker, std::move(onDone)), _damage(damage), _attackType(attackType) {}

    void OnEnter() override;

private:
    int _damage;
    AttackType _attackType;
};

/// Lies knocked out, then gets up with full health. Left early, he is restored all the same.
class DefeatedState final : public PrisonerState {
public:
    DefeatedState(Prisoner& prisoner, Callback<> onDone) : PrisonerState(prisoner), _onDone(std::move(onDone)) {}

    void OnEnter() override;
    void OnExit() override;

private:
    void OnFallen();
    void GetUp();
    void OnGotUp();
    void ComeRound();
    void Restore();

    Callback<> _onDone;
    bool _isDown = false;
};

/// Cowers without fighting back.
class BullingIdleState final : public PrisonerState {
public:
    explicit BullingIdleState(Prisoner& prisoner) : PrisonerState(prisoner) {}

    void OnEnter() override { Play(PrisonerAnimatorTrigger::BullingSitting); }
};
