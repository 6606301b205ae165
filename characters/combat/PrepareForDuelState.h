/// A prisoner takes his place on the duelling ground, and fights once the player steps onto it.
#pragma once

#include "characters/states/PrisonerState.h"
#include "world/places/TargetArea.h"

class CombatArea;
class IDuelFightersProvider;
class PlayerCombatController;

class PrepareForDuelState final : public PrisonerState, public ITargetAreaObserver, public ICombatSuspendable {
public:
    PrepareForDuelState(Prisoner& prisoner, PlayerCombatController& player, IDuelFightersProvider& duelFightersProvider,
                        CombatArea& combatArea, IStateEventsHandler& eventsHandler, Callback<> onComplete);

    void OnEnter() override;
    void OnExit() override;
    void OnTargetAreaPlayerEnter(TargetArea& area, PlayerObjectsInteractor& player) override;
    // Stops the walk and the observing. The area's observer is removed only if present, so a
    // regular OnExit afterwards does no harm.
    void OnSuspendWithCombat() override { OnExit(); }
    // The combat that interrupted this state counts as its end, so he does not walk to his place
    // again.
    void OnContinueAfterCombat() override { _onComplete(); }

private:
    void OnArrived();
    void StartFightIfReady();

    // These four are held by reference and must outlive the state.
    PlayerCombatController& _player;
    IDuelFightersProvider& _duelFightersProvider;
    CombatArea& _combatArea;
    IStateEventsHandler& _eventsHandler;
    Callback<> _onComplete;
    // Stays raised if the player comes first, so that the prisoner's arrival alone then starts the
    // fight.
    bool _isPlayerReady = false;
    bool _isReadyToCombat = false;
};
