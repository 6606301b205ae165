/*
 * Brings a prisoner to his duelling place and starts the fight once both sides are ready. Entering
 * registers the two fighters, shields the prisoner from hits, opens the target area and sends him
 * walking. His arrival and the player's step into the area each raise a flag and try to start, so
 * they may come in either order, and the later one begins the combat.
 */
#include "characters/combat/PrepareForDuelState.h"

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/combat/PrisonerCombatController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "characters/states/ObservingState.h"
#include "needs/fights/DuelFightersProvider.h"
#include "player/combat/PlayerCombatController.h"
#include "world/places/CombatArea.h"

PrepareForDuelState::PrepareForDuelState(Prisoner& prisoner, PlayerCombatController& player,
                                         IDuelFightersProvider& duelFightersProvider, CombatArea& combatArea,
                                         IStateEventsHandler& eventsHandler, Callback<> onComplete)
    : PrisonerState(prisoner, true, StateType::OnWalk),
      _player(player),
      _duelFightersProvider(duelFightersProvider),
      _combatArea(combatArea),
      _eventsHandler(eventsHandler),
      _onComplete(std::move(onComplete)) {}

void PrepareForDuelState::OnEnter() {
    _duelFightersProvider.RegisterDuelFighters({&_player, &_prisoner->CombatController()});
    _prisoner->Interactor().ResetInteractionData();
    _prisoner->CombatController().SetActive(false);
    _combatArea.TargetArea().SetActive(true);
    _combatArea.TargetArea().AddObserver(this);
    WalkTo(_combatArea.FighterTransform().Position(), Then(&PrepareForDuelState::OnArrived));
}

void PrepareForDuelState::OnExit() {
    // He has to arrive again before a later entry can lead to a fight.
    _isReadyToCombat = false;
    _combatArea.TargetArea().RemoveObserverIfPresent(this);
    StopAll();
}

void PrepareForDuelState::OnTargetAreaPlayerEnter(TargetArea& area, PlayerObjectsInteractor&) {
    _isPlayerReady = true;
    // Closed at the first entry, as the flag already remembers that the player came.
    area.SetActive(false);
    StartFightIfReady();
}

void PrepareForDuelState::OnArrived() {
    _isReadyToCombat = true;
    // He watches the player while waiting, in case he is the first to be ready.
    ChangeState(Make<ObservingState>(*_prisoner, _player.Transform()));
    StartFightIfReady();
}

void PrepareForDuelState::StartFightIfReady() {
    if (!_isReadyToCombat || !_isPlayerReady) return;
    _eventsHandler.StateSentEvent(*this, PrepareForDuelCompletedEvent(*_prisoner));

    PrisonerCombatController& self = _prisoner->CombatController();
    // His collider was switched off on entering, so it must come back before the combat begins, or
    // blows would not find him.
    self.SetActive(true);
    _prisoner->Interactor().SetHealth(self.MaxHealth(), self.CurrentHealth());
    _prisoner->BehaviorController().StartCombatBehavior({&_player});
    _player.AddLegalTarget(self);
}
