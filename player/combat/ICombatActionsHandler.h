/// What the player's object interactor needs of his combat controller.
#pragma once

class ICombatActionsHandler {
public:
    virtual ~ICombatActionsHandler() = default;

    virtual bool IsCombatActive() const = 0;
    virtual bool IsDefeat() const = 0;
    virtual void StartCombat() = 0;
    virtual void OnActionPressed() = 0;
    virtual void StopCombat() = 0;
};
