/// What the automatic player does besides the tasks: he builds, admits prisoners, runs the workshop, takes up offers.
#pragma once

#include <vector>

#include "tests/playtest/player/Chores.h"
#include "tests/playtest/player/Controls.h"
#include "tests/playtest/player/PlayedGame.h"
#include "tests/playtest/player/Sight.h"
#include "tests/playtest/player/SightOfErrands.h"
#include "tests/playtest/player/Walker.h"

class RandomStream;

namespace Playtest {

class Errands {
public:
    Errands(const PlayedGame& game, Controls& controls, Walker& walker, Chores& chores, const Sight& sight,
            RandomStream& random);

    /// Runs the first errand that is due. False if none is.
    bool Run();

private:
    struct Errand {
        /// Game seconds from one try to the next.
        float interval;
        /// False if there was nothing to do.
        bool (Errands::*run)();
        double nextTime;
        /// Tries in a row that he gave up on, no more than lengthen his wait.
        int timesFailed = 0;
    };

    bool Build();
    bool Admit();
    bool CollectProducts();
    bool LookIntoTheWorkshop();
    bool SendSomebodyToWork();
    bool TakeUpAnOffer();
    bool OpenAScreen();
    bool PeekAtPanels();
    /// The only way to the offer of getting up again.
    bool LoseAFight();
    /// With whatever command the action button shows for it.
    bool Try(const Aimable& offer);

    /// Only to hand to the controls.
    const PlayedGame& _game;
    Controls& _controls;
    Walker& _walker;
    Chores& _chores;
    SightOfErrands _seen;
    SightOfWay _way;
    RandomStream& _random;
    std::vector<Errand> _errands;
    /// No errand before this game time.
    double _restUntil = 0;
    int _offersTried = 0;
    int _screensOpened = 0;
};

} // namespace Playtest
