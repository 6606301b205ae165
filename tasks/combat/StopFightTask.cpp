/*
 * Runs a duel between two prisoners as a single step, and ends it when either of them is defeated.
 * The step sets the fighter on the target, lights the fighter's marker and listens to both combat
 * controllers. StopFightTask wraps this step in a FightTask with the fighter as the only
 * aggressor.
 */
#include "tasks/combat/StopFightTask.h"

#include <utility>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/combat/PrisonerCombatController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "foundation/config/TaskConfig.h"
#include "foundation/extensions/LocalizedStringExtensions.h"
#include "platform/core/Make.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "ui/markers/OffScreenTarget.h"

StopCombatStep::StopCombatStep(LocalizedString title, SubtaskType taskType, Prisoner& fighter, Prisoner& target)
    : PrisonTaskStep(std::move(title), taskType), _fighter(fighter), _target(target) {}

void StopCombatStep::StartStep() {
    PrisonerCombatController& fighter = _fighter->CombatController();
    PrisonerCombatController& target = _target->CombatController();
    // The target joins in by himself when he is hit.
    _fighter->BehaviorController().StartCombatBehavior({&target});
    _fighter->Interactor().SetHealth(fighter.MaxHealth(), fighter.CurrentHealth());
    // Both events lead to the same handler, which tells the two apart by the controller it is
    // given.
    _subscriptions.Listen(fighter, fighter.OnDefeated, {this, &StopCombatStep::OnDefeated});
    _subscriptions.Listen(target, target.OnDefeated, {this, &StopCombatStep::OnDefeated});
    _fighter->Interactor().CombatTargetOffScreenTarget()->SetVisible(true);
}

OffScreenTargetList StopCombatStep::ClaimedTargets() const {
    // The Ref may have become empty by the time the markers are asked for; then there is none to
    // claim.
    if (!_fighter) return {};
    return {_fighter->Interactor().CombatTargetOffScreenTarget()};
}

void StopCombatStep::OnDefeated(IFighter& defeated) {
    _fighter->Interactor().CombatTargetOffScreenTarget()->SetVisible(false);
    // The outcome depends on identity, not on who struck the blow. If the fighter's own controller
    // comes in, the step is Completed; if the target's does, the addresses differ and it is
    // Cancelled, not Failed.
    Finish(&defeated == &_fighter->CombatController() ? PrisonersTaskStepStatus::Completed
                                                      : PrisonersTaskStepStatus::Cancelled);
}

// With one aggressor, Fighters() holds the fighter and then the target, which is why GetPrisoners
// can take the front.
StopFightTask::StopFightTask(Prisoner& fighter, Prisoner& target, PlayerObjectsInteractor&, Sprite icon,
                             const TaskConfig& config)
    : FightTask(std::move(icon), config,
                Make<StopCombatStep>(LocalizedStringExtensions::WithPrisonerName(config.subTasksTitles.at(0), fighter),
                                     SubtaskType::Interact, fighter, target),
                {&fighter}, target) {}
