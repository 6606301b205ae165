/*
 * Drives the riot step by events. Button presses choose the hand hint, while behaviour changes and
 * defeats re-check whether all prisoners are calm. Once they are, the handlers are removed and a
 * routine waits until no enemies are left. If combat is still active then, the player is asked to
 * put the weapon away before completion is reported.
 */
#include "world/tutorial/StopRiotTutorialStep.h"

#include "characters/combat/PrisonerCombatController.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/weapons/Fist.h"
#include "player/combat/PlayerCombatController.h"
#include "ui/GUIController.h"
#include "ui/hud/GUIActionButton.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIHUDViewAnimator.h"
#include "ui/tutorial/GUIChiefTutorialView.h"
#include "ui/tutorial/GUIHandTutorialView.h"

StopRiotTutorialStep::StopRiotTutorialStep(GUIController& gui, PlayerCombatController& combatController,
                                           std::vector<Ref<Prisoner>> fightingPrisoners,
                                           const std::vector<Ref<Prisoner>>& notAcceptedPrisoners,
                                           const ChiefTutorialStepConfig& hideWeaponStep)
    : _gui(gui),
      _combatController(combatController),
      _allPrisoners(std::move(fightingPrisoners)),
      _hideWeaponStep(hideWeaponStep) {
    // Both groups form one list, so prisoners not yet accepted also get the softer fists and also
    // have to be calm before the step ends.
    _allPrisoners.insert(_allPrisoners.end(), notAcceptedPrisoners.begin(), notAcceptedPrisoners.end());
}

void StopRiotTutorialStep::StartStep(Callback<> completion, Callback<TutorialStep> onStepChangedCallback) {
    _completion = std::move(completion);
    _onStepChanged = std::move(onStepChangedCallback);
    GUIHUDView& hud = *_gui.hudView;
    GUIHUDViewAnimator& parts = hud.ViewAnimator();
    for (auto* part : {&parts.actionButton, &parts.armWeaponButton, &parts.moneyPanel, &parts.settingsButton})
        parts.SetAnimatorEnabled(**part, true, true);
    SetFistDamage(FistDamageType::Low);
    ChooseHandHint();
    hud.ActionButton().OnPressed += {this, &StopRiotTutorialStep::OnActionPressed};
    hud.FightButton().OnPressed += {this, &StopRiotTutorialStep::ChooseHandHint};
    for (const auto& prisoner : _allPrisoners) {
        prisoner->BehaviorController().AddBaseBehaviorObserver(this);
        // Zero health counts as calm even when the behaviour has not changed, so defeats have to
        // be observed as well.
        prisoner->CombatController().OnDefeated += {this, &StopRiotTutorialStep::CompleteIfCalm};
    }
}

void StopRiotTutorialStep::SetFistDamage(FistDamageType type) {
    for (const auto& prisoner : _allPrisoners) {
        for (Fist* fist : prisoner->CombatController().Weapons()) fist->SetDamageType(type);
    }
}

// Also runs on each press of the fight button, so the hint follows combat being switched on or
// off.
void StopRiotTutorialStep::ChooseHandHint() {
    if (!_needToShowHandTutorial) {
        _gui.handTutorial->HideHand();
    } else if (_combatController.IsCombatActive()) {
        _gui.handTutorial->ShowTapFight();
    } else {
        _gui.handTutorial->ShowTakeWeaponTutorial();
    }
}

void StopRiotTutorialStep::OnActionPressed() {
    // One action press during active combat retires the hint, as nothing sets the flag again. A
    // press outside combat leaves it showing.
    if (_combatController.IsCombatActive()) _needToShowHandTutorial = false;
    ChooseHandHint();
}

// With two prisoners back to Regular and a third at health 0, the step goes on; if the third still
// has health 5 and another behaviour, it returns and waits for the next event.
void StopRiotTutorialStep::CompleteIfCalm() {
    const auto isCalm = [](const Ref<Prisoner>& prisoner) {
        return prisoner->BehaviorController().CurrentBehavior() == PrisonerBehavior::Regular ||
               prisoner->CombatController().CurrentHealth() <= 0;
    };
    if (_isCompleted || !std::ranges::all_of(_allPrisoners, isCalm)) return;
    // Set before the clean-up, so that an event raised during it cannot complete the step twice.
    _isCompleted = true;
    SetFistDamage(FistDamageType::Regular);
    _gui.hudView->ActionButton().OnPressed -= {this, &StopRiotTutorialStep::OnActionPressed};
    _gui.hudView->FightButton().OnPressed -= {this, &StopRiotTutorialStep::ChooseHandHint};
    for (const auto& prisoner : _allPrisoners) {
        prisoner->BehaviorController().RemoveBaseBehaviorObserver(this);
        prisoner->CombatController().OnDefeated -= {this, &StopRiotTutorialStep::CompleteIfCalm};
    }
    _gui.handTutorial->HideHand();
    CheckWeapon();
}

Routine StopRiotTutorialStep::CheckWeapon() {
    // Waits at least once. If enemies remain after 4 seconds but are gone at 8, it goes on at 8.
    do {
        co_await RealSeconds(TimeToWaitAfterFightComplete);
    } while (_combatController.HasEnemies());

    if (_combatController.IsCombatActive()) {
        _onStepChanged(TutorialStep::HideWeapon);
        _gui.chiefTutorialView->ShowChiefTutorialStepConfig(_hideWeaponStep,
                                                            {this, &StopRiotTutorialStep::AskToHideWeapon});
    } else {
        Finish();
    }
}

void StopRiotTutorialStep::AskToHideWeapon() {
    _gui.handTutorial->ShowTakeWeaponTutorial();
    // Subscribed only after the chief's message, so earlier presses do not end the step.
    _gui.hudView->FightButton().OnPressed += {this, &StopRiotTutorialStep::Finish};
}

void StopRiotTutorialStep::Finish() {
    // Removed before completion, so that a further press cannot report it again. When CheckWeapon
    // comes here directly, the handler was never added.
    _gui.hudView->FightButton().OnPressed -= {this, &StopRiotTutorialStep::Finish};
    _gui.handTutorial->HideHand();
    _completion();
}
