/// What the player's hands are doing, which decides the commands that an aimed object offers.
#pragma once

#include "foundation/patterns/IState.h"
#include "player/interaction/IInteractableObject.h"

class Prisoner;
enum class NeedsTypes;

class PlayerState : public Object, public IState {
public:
    explicit PlayerState(PlayerObjectsInteractor& interactor) : _interactor(interactor) {}

    void OnEnter() override;
    void OnExit() override {}
    virtual Commands GetCommandsForObject(IInteractableObject& /*object*/) { return {}; }

protected:
    static bool HasNeed(const Prisoner* prisoner, NeedsTypes type);

    PlayerObjectsInteractor& _interactor;
};

/// A take, a hand-over or a press is under way.
class PlayerActionState final : public PlayerState {
public:
    using PlayerState::PlayerState;
};

/// With the weapon out only doors and the alarm can be worked.
class FightingState final : public PlayerState {
public:
    using PlayerState::PlayerState;

    Commands GetCommandsForObject(IInteractableObject& object) override;
};

class HoldingObjectState : public PlayerState {
public:
    using PlayerState::PlayerState;

    Commands GetCommandsForObject(IInteractableObject& object) override;
};
