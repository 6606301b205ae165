/*
 * Sends a prisoner to a viewing spot, where he cheers until one of the fighters is defeated. The
 * fighters are taken from the provider on construction, and their defeat events end the state.
 * Interaction with him is disabled for as long as he watches.
 */
#include "characters/combat/WatchingFightingState.h"

#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "needs/fights/DuelFightersProvider.h"

WatchingFightingState::WatchingFightingState(Prisoner& prisoner, Vec3 viewerPosition,
                                             IDuelFightersProvider& duelFightersProvider, Callback<> onComplete)
    : PrisonerState(prisoner, true, StateType::OnWalk),
      _viewerPosition(viewerPosition),
      _fighters(duelFightersProvider.GetDuelFighters()),
      _onComplete(std::move(onComplete)) {}

void WatchingFightingState::OnEnter() {
    RemoveGone(_fighters);
    // With nobody left to watch he is done at once, before anything is subscribed. Past this point
    // the list is never empty, which Cheer relies on for back().
    if (_fighters.empty()) return _onComplete();
    _prisoner->Interactor().AddDisableReason(InteractionDataDisableReason::WatchingDuel);
    for (IFighter* fighter : _fighters) fighter->OnDefeated += {this, &WatchingFightingState::OnDuelEnded};
    WalkTo(_viewerPosition, Then(&WatchingFightingState::Cheer));
}

void WatchingFightingState::OnExit() {
    _prisoner->Interactor().RemoveDisableReason(InteractionDataDisableReason::WatchingDuel);
    for (IFighter* fighter : _fighters) {
        // A fighter can be destroyed during the duel, leaving a null entry.
        if (fighter) fighter->OnDefeated -= {this, &WatchingFightingState::OnDuelEnded};
    }
    StopAll();
}

void WatchingFightingState::Cheer() {
    if (_fighters.back()) Face(_fighters.back()->Transform().Position());
    // Each cheer starts the next on completion, so he turns to the fighter's new position every
    // time.
    Play(_prisoner->AnimatorController().GetCheeringTrigger(), Then(&WatchingFightingState::Cheer));
}
