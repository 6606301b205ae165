/// A prisoner stands by and cheers until one side of the duel is down.
#pragma once

#include "characters/combat/IFighter.h"
#include "characters/states/PrisonerState.h"

class IDuelFightersProvider;

class WatchingFightingState final : public PrisonerState {
public:
    WatchingFightingState(Prisoner& prisoner, Vec3 viewerPosition, IDuelFightersProvider& duelFightersProvider,
                          Callback<> onComplete);

    void OnEnter() override;
    void OnExit() override;

private:
    void Cheer();
    void OnDuelEnded() { _onComplete(); }

    Vec3 _viewerPosition;
    Fighters _fighters;
    Callback<> _onComplete;
};
