/// Takes the automatic player to things, through whatever doors are in the way, and works them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Math.h"
#include "tests/playtest/player/Controls.h"
#include "tests/playtest/player/PlayedGame.h"
#include "tests/playtest/player/Sight.h"
#include "tests/playtest/player/SightOfWay.h"

class OffScreenTarget;
class RandomStream;

namespace Playtest {

/// Every operation gives false if it gave up, and leaves him standing still.
class Walker {
public:
    /// He drops what he is doing as soon as `isInterrupted` holds.
    /// A newcomer goes only by the rooms and doors that he has seen.
    Walker(const PlayedGame& game, const Sight& sight, Controls& controls, RandomStream& random,
           std::function<bool()> isInterrupted, bool isNewcomer = false);

    /// Ends with the crosshair on it, from no further than about `distance`.
    bool Approach(const Aimable& thing, float distance = 1.5f);
    /// Approaches it, presses the command, and waits for his hands to finish.
    bool Use(const Aimable& thing, CommandType command);
    /// Does nothing if he last saw it that way.
    bool SetDoor(const Aimable& door, bool isOpen);
    bool WalkTo(Vec3 place);
    // The same for what Sight names. One that is gone he looks for where he saw it last.
    bool Approach(Handle thing, float distance = 1.5f);
    bool Use(Handle thing, CommandType command);
    bool SetDoor(Handle door, bool isOpen);

    /// Whether it is a footsteps marker in a doorway, which shows the way on to the card's thing.
    bool MarksTheWay(const OffScreenTarget& marker) const;
    /// Up to the doorway on his own side, and through it.
    bool GoThrough(const OffScreenTarget& marker);
    bool GoThrough(Handle marker);

    /// Where somebody who sends him to it tells him that it is: he goes by that until he sees it himself.
    void Tell(const Aimable& thing, Vec3 place) { _told = {thing, place}; }

    /// Throws away what he carries.
    bool EmptyHands();
    bool SetWeaponDrawn(bool isDrawn);

    /// What he last could not do, for the report of a stall.
    const std::string& LastTroubles() const { return _lastTroubles; }
    /// How many times so far he gave up on something that still stood there to be done.
    int TimesGivenUp() const { return _timesGivenUp; }

private:
    enum class Progress { Walking, Arrived, GaveUp };

    /// Towards one of the places, for a short while or until `isThere` holds.
    Progress Advance(const std::vector<Vec3>& places, const std::function<bool()>& isThere);
    Progress Follow(const std::vector<Vec3>& corners, const std::function<bool()>& isThere);
    /// Whether the way runs through rooms that he has seen alone.
    bool KnowsWay(const std::vector<Vec3>& corners) const;
    /// For a newcomer, towards a place beyond what he knows: through the nearest door in its direction that leads
    /// into a room that he has not seen.
    Progress Explore(Vec3 place, const std::function<bool()>& isThere);
    void StepAside(Vec3 blockedDirection);
    /// Round somebody whom he saw standing where he is stuck, towards the first of the corners clear of him.
    bool GoRound(std::vector<Vec3>::const_iterator corner, std::vector<Vec3>::const_iterator end,
                 const std::function<bool()>& isThere);
    void NoticePeople();
    bool Aim(const Aimable& thing);
    bool WaitForHands();
    bool Stop(bool result);
    /// To where he last saw what is gone from the game, to find it not there.
    bool LookForGone(Handle thing);
    bool GoThrough(const std::optional<MarkedDoorway>& doorway);
    bool GiveUp(const char* what, const Aimable& thing);

    /// Only to hand to the controls.
    const PlayedGame& _game;
    const Sight& _sight;
    SightOfWay _way;
    Controls& _controls;
    RandomStream& _random;
    std::function<bool()> _isInterrupted;
    bool _isNewcomer;
    /// Until when a door that led him nowhere is not tried again.
    std::vector<std::pair<Aimable, double>> _doorsTried;
    /// How many doors deep he is in opening a door to get at a door.
    int _doorDepth = 0;
    /// Times in a row that a stretch of walking got him nowhere.
    int _timesBlocked = 0;
    struct Sighting {
        Vec3 place;
        double time;
    };
    /// By the prisoner's id, where he was last seen on the way, for as long as a person keeps that in mind.
    std::map<int, Sighting> _peopleSeen;
    std::optional<std::pair<Aimable, Vec3>> _told;
    std::string _lastTroubles;
    int _timesGivenUp = 0;
};

} // namespace Playtest
