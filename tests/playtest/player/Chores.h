/// Does what the tasks ask for, by following their markers as a player would.
#pragma once

#include <map>
#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "tests/playtest/player/Controls.h"
#include "tests/playtest/player/PlayedGame.h"
#include "tests/playtest/player/Walker.h"

class Component;
class NPCInteractor;
class OffScreenTarget;
class PrisonTask;
class Shelf;

namespace Playtest {

class Chores {
public:
    Chores(const PlayedGame& game, Controls& controls, Walker& walker);

    /// Somebody is after him, or a fight is waiting to be broken up.
    bool IsFightOn() const { return NextOpponent() != nullptr; }

    // Each makes one move, and gives false if there is none to make.
    bool Fight();
    bool WorkOnTasks();
    /// For a prisoner who has been standing at a closed door for a while with no marker on it.
    bool OpenDoorForSomebody();

    /// Walks up to him and strikes once.
    bool Strike(const Prisoner& prisoner);
    /// Strikes him, and then stands there and takes it. False if he is not knocked out.
    bool LoseFightWith(const Prisoner& prisoner);

private:
    Prisoner* NextOpponent() const;
    bool WorkOn(const PrisonTask& task);
    bool FollowMarker(const PrisonTask& task, const OffScreenTarget& marker);
    bool Serve(const PrisonTask& task, Prisoner& prisoner);
    bool ServeMeal();
    bool Take(const Component* thing);
    bool TakeFromShelf(const PrisonTask& task, const Shelf& shelf);
    bool IsCarryingFor(const PrisonTask& task) const;
    Prisoner* MarkedPrisoner(const OffScreenTarget* marker) const;

    const PlayedGame& _game;
    Controls& _controls;
    Walker& _walker;
    std::vector<Shelf*> _shelves;
    std::vector<NPCInteractor*> _staff;
    /// Since when each prisoner, by his id, has had no way to where he is going.
    std::map<int, double> _blockedSince;
};

} // namespace Playtest
