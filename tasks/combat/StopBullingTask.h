/// A group beats one prisoner, and the player has to knock them all out before he goes down.
#pragma once

#include <vector>

#include "characters/combat/IFighter.h"
#include "characters/prisoner/Prisoner.h"
#include "platform/pictures/Sprite.h"
#include "tasks/combat/FightTask.h"
#include "tasks/model/PrisonTaskStep.h"

class PlayerCombatController;
struct TaskConfig;

class StopBullingStep final : public PrisonTaskStep {
public:
    StopBullingStep(LocalizedString title, SubtaskType taskType, Prisoner& target,
                    std::vector<Ref<Prisoner>> aggressors, PlayerCombatController& player);

    void StartStep() override;
    /// The aggressors' own markers, which the step lights itself.
    OffScreenTargetList ClaimedTargets() const override;

private:
    void OnAggressorDefeated(Prisoner& aggressor);
    void OnTargetDefeated();
    void ResetTarget();

    Ref<Prisoner> _target;
    /// The aggressors who still stand.
    std::vector<Ref<Prisoner>> _fighters;
    PlayerCombatController& _player;
};

class StopBullingTask final : public FightTask {
public:
    StopBullingTask(Prisoner& target, const std::vector<Ref<Prisoner>>& aggressors, PlayerCombatController& player,
                    Sprite icon, const TaskConfig& config);

    Prisoner& Target() const { return *Fighters().back(); }
    const std::vector<Ref<Prisoner>>& Aggressors() const { return _aggressors; }
    /// The target alone.
    std::vector<Ref<Prisoner>> GetPrisoners() const override { return {Fighters().back()}; }

    /// Calls the aggressors off. It does not end the task.
    void CancelTask();

private:
    std::vector<Ref<Prisoner>> _aggressors;
};
