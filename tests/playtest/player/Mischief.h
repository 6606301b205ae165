/// Everything that a careless player does between his proper moves. The game has to go on after any of it.
#pragma once

#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "tests/playtest/player/Chores.h"
#include "tests/playtest/player/Controls.h"
#include "tests/playtest/player/PlayedGame.h"
#include "tests/playtest/player/Sight.h"
#include "tests/playtest/player/Walker.h"

namespace Playtest {

class Mischief {
public:
    Mischief(const PlayedGame& game, Controls& controls, Walker& walker, Chores& chores, const Sight& sight,
             RandomStream& random);

    /// False unless it is time for something.
    bool Run();

private:
    void ThrowSomething();
    void GiveAnything();
    void HitBystander();
    void LoseFight();
    void ShutDoor();
    void WanderOff();
    void TapAtRandom();
    void OpenScreen();
    void SendToWork();
    void PullLever();

    template <class List>
    auto AnyOf(const List& list) {
        return list.empty() ? typename List::value_type{} : list[_random.Range(0, Count(list))];
    }
    /// More often than not, one who is marked.
    Handle AnyPrisoner();
    bool TakeAnything();

    const PlayedGame& _game;
    Controls& _controls;
    Walker& _walker;
    Chores& _chores;
    const Sight& _sight;
    RandomStream& _random;
    double _nextTime = 0;
};

} // namespace Playtest
