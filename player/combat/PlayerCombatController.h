/// The player as a fighter: his health, his enemies, the fight stance, and his defeat and recovery.
#pragma once

#include "foundation/patterns/Observator.h"
#include "foundation/weapons/IWeapon.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/tweens/Tween.h"
#include "player/combat/ICombatActionsHandler.h"
#include "player/combat/IPlayerCombatControllerEnemyObserver.h"
#include "ui/defeat/IGUIDefeatPopoverObserver.h"

class Camera;
class FirstPersonController;
class GameController;
class GUICombatView;
class GUIController;
class HandController;
class PlayerCameraAnimator;
class PlayerObjectsInteractor;
class SFXAudioSource;

// Others see it through its bases: the object interactor as an `ICombatActionsHandler`, the
// popover as its observer.
class PlayerCombatController final : public Component,
                                     public IFighter,
                                     public ICombatActionsHandler,
                                     public IHitHandler,
                                     public IGUIDefeatPopoverObserver {
public:
    static constexpr int MaxHealth = 100;

    Required<HandController> handController{"handController"};
    Required<PlayerCameraAnimator> cameraAnimator{"cameraAnimator"};
    Required<Camera> playerCamera{"playerCamera"};
    Required<SFXAudioSource> takeHitAudioSource{"takeHitAudioSource"};
    Required<SFXAudioSource> defeatAudioSource{"defeatAudioSource"};
    // The camera's shake when he is hit.
    float impactDuration = 0.5f;
    // Given to all three axes alike.
    float impactStrength = 5;
    int impactVibrato = 10;
    float impactRandomness = 90;
    // From 0 to `MaxHealth` takes 20 seconds at 5, not counting time spent defeated or with
    // enemies.
    float healthRegenPerSecond = 5;

    // Raised for each target his weapon reports, with no check of who it is.
    Event<> OnHitPrisoner;

    // Keeps the addresses and owns nothing, so all four must outlive their use here. The HUD's
    // combat view must already be in place.
    void Init(FirstPersonController& player, GUIController& guiController, GameController& gameController,
              PlayerObjectsInteractor& objectsInteractor);

    /// In the order in which they joined.
    Fighters EnemyList() const;
    // Copies and prunes the list at each call, so ask once where the answer is needed often.
    bool HasEnemies() const { return !EnemyList().empty(); }
    void AddEnemyObserver(IPlayerCombatControllerEnemyObserver* observer) { _observator.AddObserver(observer); }
    void RemoveEnemyObserver(IPlayerCombatControllerEnemyObserver* observer) { _observator.RemoveObserver(observer); }
    // Adding the same fighter twice keeps one entry.
    void AddLegalTarget(IFighter& fighter);
    void RemoveLegalTarget(IFighter& fighter);

    // Leaves the defeat flag alone; the popover's handlers clear it themselves.
    void RestoreHealth();
    // The shake alone, without damage or sound.
    void PlayShakeCamera();

    SceneObject& Transform() const override { return Node(); }
    int CurrentHealth() const override { return _currentHealth; }
    ::BodyPosition BodyPosition() const override { return ::BodyPosition::Standing; }
    ::CounterAttackAbility CounterAttackAbility() const override { return ::CounterAttackAbility::High; }
    // Only the damage counts. The attacker does not become an enemy by the hit, but through
    // `NotifyTargetedForAttack`.
    void TakeHit(SceneObject& attackPoint, int damage, AttackType attackType, IFighter& attacker) override;
    void NotifyTargetedForAttack(IFighter& attacker) override;
    void ResetEnemies() override;

    bool IsCombatActive() const override { return _isCombatActive; }
    /// From the defeat until the choice on the popover.
    bool IsDefeat() const override { return _isDefeat; }
    void StartCombat() override;
    void OnActionPressed() override;
    void StopCombat() override;

    void WeaponHitTarget(IWeapon& weapon, IFighter& target) override;

    void DefeatPopoverSelectedRecover() override;
    void DefeatPopoverSelectedDefeat() override;

private:
    void EachFrame(float deltaTime) override;
    void SetHealth(int health);
    void UpdateCombatViewVisibility();
    void AddEnemy(IFighter& enemy);
    void RemoveEnemy(IFighter& enemy);
    void OnEnemyLeft(IFighter& enemy, IFighter& target);
    Tween ShakeCamera();
    void Defeat();
    Routine ShowDefeatPopover();
    // Both ways out of a defeat end here: it undoes the hidden hands, the blocked input and the
    // hidden HUD.
    void ReturnControl();
    void Respawn();

    // These five are null until `Init`, and none is owned.
    FirstPersonController* _player = nullptr;
    GUIController* _guiController = nullptr;
    GameController* _gameController = nullptr;
    PlayerObjectsInteractor* _objectsInteractor = nullptr;
    GUICombatView* _combatView = nullptr;

    // Kept from 0 to `MaxHealth` by `SetHealth`, the one place that should write it, as it also
    // updates the view.
    int _currentHealth = MaxHealth;
    // The part of a point not yet given, below 1 between frames.
    float _regenAccumulator = 0;
    bool _isCombatActive = false;
    bool _isDefeat = false;
    // Change it through `AddEnemy` and `RemoveEnemy`: each entry has two subscriptions that go
    // with it.
    Fighters _currentEnemies;
    Fighters _legalTargets;
    Observator<IPlayerCombatControllerEnemyObserver> _observator;
    // The shake of the last hit taken, kept so that the next can end it.
    Tween _shakeTween;
};
