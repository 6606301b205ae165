/// A duel, which the player stops by knocking out the one who started it.
#pragma once

#include <vector>

#include "characters/combat/IFighter.h"
#include "characters/prisoner/Prisoner.h"
#include "platform/pictures/Sprite.h"
#include "tasks/combat/FightTask.h"
#include "tasks/model/PrisonTaskStep.h"

class PlayerObjectsInteractor;
struct TaskConfig;

class StopCombatStep final : public PrisonTaskStep {
public:
    StopCombatStep(LocalizedString title, SubtaskType taskType, Prisoner& fighter, Prisoner& target);

    /// Starts the duel.
    void StartStep() override;
    /// The fighter's own marker, which the step lights itself.
    OffScreenTargetList ClaimedTargets() const override;

private:
    void OnDefeated(IFighter& defeated);

    Ref<Prisoner> _fighter;
    Ref<Prisoner> _target;
};

class StopFightTask final : public FightTask {
public:
    StopFightTask(Prisoner& fighter, Prisoner& target, PlayerObjectsInteractor& player, Sprite icon,
                  const TaskConfig& config);

    /// The fighter alone.
    std::vector<Ref<Prisoner>> GetPrisoners() const override { return {Fighters().front()}; }
};
