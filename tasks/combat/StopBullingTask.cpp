#include "tasks/combat/StopBullingTask.h"

#include <utility>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/combat/PrisonerCombatController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "foundation/config/TaskConfig.h"
#include "foundation/extensions/LocalizedStringExtensions.h"
#include "platform/core/Lists.h"
#include "platform/core/Make.h"
#include "player/combat/PlayerCombatController.h"
#include "ui/markers/OffScreenTarget.h"

StopBullingStep::StopBullingStep(LocalizedString title, SubtaskType taskType, Prisoner& target,
                                 std::vector<Ref<Prisoner>> aggressors, PlayerCombatController& player)
    : PrisonTaskStep(std::move(title), taskType), _target(target), _fighters(std::move(aggressors)), _player(player) {}

void StopBullingStep::StartStep() {
    // The fight begins with the first blow at the target. An aggressor whom the player knocked out while the others
    // closed in, or who has left the fight since, has nothing more to be knocked out for: the card would otherwise
    // wait for him for ever.
    std::erase_if(_fighters, [](const Ref<Prisoner>& aggressor) {
        return !aggressor || aggressor->CombatController().IsDefeated() ||
               aggressor->BehaviorController().CurrentBehavior() != PrisonerBehavior::Combat;
    });
    for (const Ref<Prisoner>& aggressor : _fighters) {
        PrisonerCombatController& fighter = aggressor->CombatController();
        _subscriptions.Listen(fighter, fighter.OnDefeated,
                              {this, [this, aggressor] { OnAggressorDefeated(*aggressor); }});
        aggressor->Interactor().CombatTargetOffScreenTarget()->SetVisible(true);
    }
    _subscriptions.Listen(_target->CombatController(), _target->CombatController().OnDefeated,
                          {this, &StopBullingStep::OnTargetDefeated});
}

OffScreenTargetList StopBullingStep::ClaimedTargets() const {
    OffScreenTargetList markers;
    for (const Ref<Prisoner>& aggressor : _fighters) {
        if (aggressor) markers.emplace_back(aggressor->Interactor().CombatTargetOffScreenTarget());
    }
    return markers;
}

void StopBullingStep::OnAggressorDefeated(Prisoner& aggressor) {
    _subscriptions.Drop(&aggressor.CombatController());
    aggressor.Interactor().CombatTargetOffScreenTarget()->SetVisible(false);
    RemoveFirst(_fighters, &aggressor);
    if (!_fighters.empty()) return;
    ResetTarget();
    _player.ResetEnemies();
    _target->CombatController().ResetEnemies();
    Finish();
}

void StopBullingStep::OnTargetDefeated() {
    for (const Ref<Prisoner>& aggressor : _fighters)
        aggressor->Interactor().CombatTargetOffScreenTarget()->SetVisible(false);
    ResetTarget();
    Finish(PrisonersTaskStepStatus::Failed);
}

void StopBullingStep::ResetTarget() {
    _target->CombatController().SetCounterAttackAbility(CounterAttackAbility::Medium);
    _target->CombatController().SetBodyPosition(BodyPosition::Standing);
}

StopBullingTask::StopBullingTask(Prisoner& target, const std::vector<Ref<Prisoner>>& aggressors,
                                 PlayerCombatController& player, Sprite icon, const TaskConfig& config)
    : FightTask(
          std::move(icon), config,
          Make<StopBullingStep>(LocalizedStringExtensions::WithPrisonerNames(config.subTasksTitles.at(0), aggressors),
                                SubtaskType::Interact, target, aggressors, player),
          aggressors, target),
      _aggressors(aggressors) {}

void StopBullingTask::CancelTask() {
    // An aggressor whom the player knocked out before the first blow has gone back to his day, and may have been
    // released by the time the fight is called off.
    for (const Ref<Prisoner>& aggressor : _aggressors) {
        if (aggressor) aggressor->BehaviorController().StopCombatBehavior();
    }
}
