/// Holds the two sides of the duel with the player, for those who watch it.
#pragma once

#include "characters/combat/IFighter.h"

class IDuelFightersProvider {
public:
    virtual ~IDuelFightersProvider() = default;

    virtual void RegisterDuelFighters(Fighters fighters) = 0;
    virtual void UnregisterDuelFighters() = 0;
    virtual const Fighters& GetDuelFighters() const = 0;
};

class DuelFightersProvider final : public Object, public IDuelFightersProvider {
public:
    void RegisterDuelFighters(Fighters fighters) override { _currentDuelFighters = std::move(fighters); }
    void UnregisterDuelFighters() override { _currentDuelFighters.clear(); }
    const Fighters& GetDuelFighters() const override { return _currentDuelFighters; }

private:
    Fighters _currentDuelFighters;
};
