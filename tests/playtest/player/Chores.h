/// Does what the task card asks for, by following the markers that are lit, as a player would.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "tests/playtest/player/Controls.h"
#include "tests/playtest/player/PlayedGame.h"
#include "tests/playtest/player/Sight.h"
#include "tests/playtest/player/Walker.h"

namespace Playtest {

class Chores {
public:
    Chores(const PlayedGame& game, Controls& controls, Walker& walker, const Sight& sight);

    /// Somebody is after him, or a fight is marked.
    bool IsFightOn() const { return NextOpponent().has_value(); }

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
    bool Strike(Handle prisoner);
    /// Strikes him, and then stands there and takes it. False if he is not knocked out.
    bool LoseFightWith(Handle prisoner);

private:
    /// Where he knows him to be.
    std::optional<Thing> NextOpponent() const;
    bool FollowMarker(const TaskCard& card, const Marker& marker);
    bool Serve(const TaskCard& card, Handle prisoner);
    bool FillTray();
    bool Take(Handle thing);
    bool TakeFromShelf(const TaskCard& card, Handle shelf);
    /// Walks up to it, near enough to see what lies on it, and turns to it.
    bool GoAndLook(Vec3 place);
    /// Known to him, lying about, and the nearest of those that the test likes.
    std::optional<Thing> NearestKnown(const std::function<bool(ThingKind)>& isWanted) const;

    const PlayedGame& _game;
    Controls& _controls;
    Walker& _walker;
    const Sight& _sight;
    /// Until when he is let be after he would not take what was brought.
    std::map<Handle, double> _refusedUntil;
    /// Since when the card has had no lit marker; negative while it has one.
    double _unmarkedSince = -1;
    double _nextLookRound = 0;
};

} // namespace Playtest
