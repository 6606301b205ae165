/*
 * Carries the player through a fight and out of a defeat. A hit lowers his health, and at zero
 * `Defeat` drops his enemies, takes his control away and starts the fall; the popover's answer
 * then leads to `ReturnControl` by way of the recovery clip or the start point. `AddEnemy` and
 * `RemoveEnemy` keep the list, its event subscriptions and its observers in step. Health, stance
 * and that list decide whether the combat view shows. `Init` must come before a hit or a change of
 * stance, as both use the view it stores.
 */
#include "player/combat/PlayerCombatController.h"

#include "foundation/sound/SFXAudioSource.h"
#include "foundation/weapons/Weapon.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/rendering/Camera.h"
#include "platform/tweens/Tweens.h"
#include "player/combat/PlayerCameraAnimator.h"
#include "player/hands/HandController.h"
#include "ui/GUIController.h"
#include "ui/defeat/GUIDefeatPopover.h"
#include "ui/hud/GUICombatView.h"
#include "ui/hud/GUIHUDView.h"
#include "world/startup/GameController.h"

namespace {

/// Real seconds between the end of the fall and the popover.
constexpr float DefeatPause = 0.1f;

} // namespace

void PlayerCombatController::Init(FirstPersonController& player, GUIController& guiController,
                                  GameController& gameController, PlayerObjectsInteractor& objectsInteractor) {
    _player = &player;
    _guiController = &guiController;
    _gameController = &gameController;
    _objectsInteractor = &objectsInteractor;
    _combatView = guiController.hudView->combatView;
    handController->Init(*this);
}

// Health.

void PlayerCombatController::EachFrame(float deltaTime) {
    // A missing view means `Init` has not run yet. Any living enemy holds the healing back, even
    // out of the stance.
    if (!_combatView || _isDefeat || _currentHealth >= MaxHealth || HasEnemies()) return;
    _regenAccumulator += healthRegenPerSecond * deltaTime;
    // Health is whole, so fractions wait here: at 5 a second and 60 frames a second, a point comes
    // about every twelfth frame.
    const int points = static_cast<int>(_regenAccumulator);
    if (points < 1) return;
    _regenAccumulator -= points;
    SetHealth(_currentHealth + points);
    if (_currentHealth < MaxHealth) return;
    // The leftover fraction goes at full health, so the next healing does not start with a head
    // start.
    _regenAccumulator = 0;
    UpdateCombatViewVisibility();
}

void PlayerCombatController::SetHealth(int health) {
    // A hit of 30 at 20 health leaves 0, not -10, which is why `TakeHit` can test for exactly 0.
    _currentHealth = std::clamp(health, 0, MaxHealth);
    _combatView->SetHealth(_currentHealth, MaxHealth);
}

void PlayerCombatController::RestoreHealth() {
    SetHealth(MaxHealth);
    UpdateCombatViewVisibility();
}

void PlayerCombatController::UpdateCombatViewVisibility() {
    // While he is down, his low health alone does not keep the view up.
    const bool isHurt = !_isDefeat && _currentHealth < MaxHealth;
    const bool isNeeded = isHurt || _isCombatActive || HasEnemies();
    _combatView->SetCanBeHidden(!isNeeded);
    _combatView->SetVisible(isNeeded, true);
}

void PlayerCombatController::TakeHit(SceneObject&, int damage, AttackType, IFighter&) {
    SetHealth(_currentHealth - damage);
    if (_currentHealth == 0) {
        // Blows that land while he is down find him at 0 again; they must not start a second
        // defeat, and they make no sound or shake.
        if (!_isDefeat) Defeat();
        return;
    }
    takeHitAudioSource->Play();
    // A shake still running is ended first, so quick hits do not turn the camera against each
    // other.
    _shakeTween.Kill();
    _shakeTween = ShakeCamera();
}

void PlayerCombatController::PlayShakeCamera() {
    ShakeCamera();
}

Tween PlayerCombatController::ShakeCamera() {
    const Shake shape{.vibrato = impactVibrato, .randomness = impactRandomness, .fadeOut = false};
    return Tweens::ShakeRotation(playerCamera->Node(), Vec3(impactStrength), impactDuration, shape)
        .OnComplete({this, [this] { playerCamera->Node().SetLocalRotation(Quat(1, 0, 0, 0)); }});
}

// The fight stance.

void PlayerCombatController::StartCombat() {
    if (Weapon* weapon = handController->Weapon()) weapon->Init(*this);
    _isCombatActive = true;
    UpdateCombatViewVisibility();
    SetHealth(_currentHealth);
}

void PlayerCombatController::StopCombat() {
    _isCombatActive = false;
    UpdateCombatViewVisibility();
}

void PlayerCombatController::OnActionPressed() {
    handController->Attack(*_objectsInteractor);
}

void PlayerCombatController::WeaponHitTarget(IWeapon&, IFighter& target) {
    // Raised before the target joins the list, so a listener that asks for the enemies may not
    // find him yet.
    OnHitPrisoner();
    AddEnemy(target);
}

// Enemies.

Fighters PlayerCombatController::EnemyList() const {
    Fighters enemies = _currentEnemies;
    // Gone fighters are dropped from the copy only; the member is pruned by the next `AddEnemy`.
    RemoveGone(enemies);
    return enemies;
}

void PlayerCombatController::NotifyTargetedForAttack(IFighter& attacker) {
    AddEnemy(attacker);
}

void PlayerCombatController::AddEnemy(IFighter& enemy) {
    RemoveGone(_currentEnemies);
    // Without this a second blow would subscribe twice and tell the observers twice.
    if (Contains(_currentEnemies, &enemy)) return;
    enemy.OnDefeated += {this, &PlayerCombatController::RemoveEnemy};
    enemy.OnTargetLeaveFormBattle += {this, &PlayerCombatController::OnEnemyLeft};
    _currentEnemies.emplace_back(enemy);
    _observator.Notify(&IPlayerCombatControllerEnemyObserver::OnPlayerEnemyAdded, *this, enemy);
}

void PlayerCombatController::OnEnemyLeft(IFighter& enemy, IFighter&) {
    RemoveEnemy(enemy);
}

void PlayerCombatController::RemoveEnemy(IFighter& enemy) {
    // Leaves early for one who is not listed, so several endings of the same fight notify once.
    if (!RemoveFirst(_currentEnemies, &enemy)) return;
    enemy.OnDefeated -= {this, &PlayerCombatController::RemoveEnemy};
    enemy.OnTargetLeaveFormBattle -= {this, &PlayerCombatController::OnEnemyLeft};
    _observator.Notify(&IPlayerCombatControllerEnemyObserver::OnPlayerEnemyRemoved, *this, enemy);
}

void PlayerCombatController::ResetEnemies() {
    // His fight ends for those he fought too: one left fighting him would go on landing blows that no longer count,
    // as one struck by chance beside a bullying does when the last aggressor goes down.
    for (IFighter* enemy : EnemyList()) {
        // Removed and unsubscribed first, so events the enemy raises in his own reset no longer
        // come back here.
        RemoveEnemy(*enemy);
        enemy->ResetEnemies();
    }
}

void PlayerCombatController::AddLegalTarget(IFighter& fighter) {
    RemoveGone(_legalTargets);
    if (!Contains(_legalTargets, &fighter)) _legalTargets.emplace_back(fighter);
}

void PlayerCombatController::RemoveLegalTarget(IFighter& fighter) {
    RemoveFirst(_legalTargets, &fighter);
}

// Defeat.

void PlayerCombatController::Defeat() {
    _isDefeat = true;
    defeatAudioSource->Play();
    // A copy, since `RemoveEnemy` changes the member. The latest to join goes first, and all are
    // gone before `OnDefeated` is raised.
    const Fighters enemies = EnemyList();
    for (auto enemy = enemies.rbegin(); enemy != enemies.rend(); ++enemy) RemoveEnemy(**enemy);
    OnDefeated(*this);
    StopCombat();
    _player->SetInputEnabled(false);
    handController->HideHands();
    _guiController->hudView->SetHUDHidden(true, true);
    cameraAnimator->PlayDefeatAnimation({this, &PlayerCombatController::ShowDefeatPopover});
}

Routine PlayerCombatController::ShowDefeatPopover() {
    co_await RealSeconds(DefeatPause);
    // The buttons can be pressed while the popover is still on its way in, so it is observed from the start.
    _guiController->defeatPopover->AddObserver(this);
    _guiController->defeatPopover->Show();
}

void PlayerCombatController::DefeatPopoverSelectedRecover() {
    // The defeat is over at once, but input stays off until the recovery clip calls
    // `ReturnControl`.
    _isDefeat = false;
    cameraAnimator->PlayRecoverAnimation({this, &PlayerCombatController::ReturnControl});
    _guiController->defeatPopover->RemoveObserver(this);
    _guiController->defeatPopover->Hide();
    RestoreHealth();
}

void PlayerCombatController::DefeatPopoverSelectedDefeat() {
    _isDefeat = false;
    _guiController->defeatPopover->RemoveObserver(this);
    // The move to the start point waits until the popover has finished hiding.
    _guiController->defeatPopover->Hide({this, &PlayerCombatController::Respawn});
    RestoreHealth();
}

void PlayerCombatController::Respawn() {
    // No recovery clip plays on this way out, so the camera is put back directly.
    cameraAnimator->StopAnimator();
    _gameController->SetPlayerOnStartPoint();
    ReturnControl();
}

void PlayerCombatController::ReturnControl() {
    handController->ShowIdleHands();
    _player->SetInputEnabled(true);
    _guiController->hudView->SetHUDHidden(false, true);
}
