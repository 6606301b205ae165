/// Hears whom the player is fighting.
#pragma once

class IFighter;
class PlayerCombatController;

class IPlayerCombatControllerEnemyObserver {
public:
    virtual ~IPlayerCombatControllerEnemyObserver() = default;

    // Both come after the list of enemies has changed.
    virtual void OnPlayerEnemyAdded(PlayerCombatController&, IFighter& /*enemy*/) {}
    virtual void OnPlayerEnemyRemoved(PlayerCombatController&, IFighter& /*enemy*/) {}
};
