/// Does what the task card asks for, by following the markers that are lit, as a player would.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "tests/playtest/player/Controls.h"
#include "tests/playtest/player/PlayedGame.h"
#include "tests/playtest/player/Sight.h"
#include "tests/playtest/player/Walker.h"

class Component;
class NPCInteractor;
class OffScreenTarget;
class PickableObject;
class SceneObject;
class Shelf;

namespace Playtest {

class Chores {
public:
    Chores(const PlayedGame& game, Controls& controls, Walker& walker, const Sight& sight);

    /// Somebody is after him, or a fight is marked.
    bool IsFightOn() const { return NextOpponent() != nullptr; }

    // Each makes one move, and gives false if there is none to make.
    bool Fight();
    bool WorkOnCard();
    /// Brings a prisoner in view what the bubble over his head asks for, card or no card.
    bool ServeBubble();
    /// With no card shown, a lit marker on a door still asks for it to be opened.
    bool OpenAMarkedDoor();
    /// When the card names a room and nothing has been marked for a while, goes there and looks round.
    bool LookWhereTheCardSays();

    /// Walks up to him and strikes once.
    bool Strike(const Prisoner& prisoner);
    /// Strikes him, and then stands there and takes it. False if he is not knocked out.
    bool LoseFightWith(const Prisoner& prisoner);

private:
    Prisoner* NextOpponent() const;
    bool FollowMarker(const TaskCard& card, const OffScreenTarget& marker);
    bool Serve(const TaskCard& card, Prisoner& prisoner);
    bool FillTray();
    bool Take(const Component* thing);
    bool TakeFromShelf(const TaskCard& card, const Shelf& shelf);
    /// Walks up to it, near enough to see what lies on it, and turns to it.
    bool GoAndLook(const SceneObject& thing);
    /// By the marker over his head.
    Prisoner* MarkedPrisoner(const OffScreenTarget& marker) const;
    Prisoner* WaitingForTalk(const OffScreenTarget& marker) const;
    /// Known to him, lying about, and the nearest of those that the test likes.
    const PickableObject* NearestKnown(const std::function<bool(const PickableObject&)>& isWanted) const;

    const PlayedGame& _game;
    Controls& _controls;
    Walker& _walker;
    const Sight& _sight;
    std::vector<Shelf*> _shelves;
    std::vector<NPCInteractor*> _staff;
    /// By the prisoner's id, until when he is let be after he would not take what was brought.
    std::map<int, double> _refusedUntil;
    /// Since when the card has had no lit marker; negative while it has one.
    double _unmarkedSince = -1;
    double _nextLookRound = 0;
};

} // namespace Playtest
