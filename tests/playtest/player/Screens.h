/// Answers whatever covers the game: popovers, dialogues, adverts, the tutorial and the rehabilitation game. It reads
/// them as `SightOfScreens` sees them, and answers with taps and keys.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "tests/playtest/player/Controls.h"
#include "tests/playtest/player/PlayedGame.h"
#include "tests/playtest/player/SightOfScreens.h"

class RandomStream;

namespace Playtest {

class Screens {
public:
    /// The game is only handed on to the controls, which need it to find the stick.
    Screens(const PlayedGame& game, Controls& controls, RandomStream& random);

    /// The one that waits for an answer, if any.
    std::optional<ScreenSeen> Shown() const;
    /// Makes one move on it.
    void Answer(const ScreenSeen& screen);

    /// He then gives any answer at all, and cuts adverts short.
    bool isCareless = false;

private:
    void FollowTutorial(const ScreenSeen& hand);
    void PlayMiniGame(const ScreenSeen& screen);
    void HandOutPoints(const ScreenSeen& screen);
    void ChoosePrisoners(const ScreenSeen& screen);
    const ButtonSeen* ButtonToPress(const ScreenSeen& screen);
    /// He watches one now and then on each screen: the shop, for one, would offer the same for ever.
    bool IsTimeForAdvert(const ScreenSeen& screen);
    bool PressAny(const ScreenSeen& screen);
    /// False when it cannot be pressed just now.
    bool Press(const ButtonSeen* button);

    const PlayedGame& _game;
    Controls& _controls;
    RandomStream& _random;
    SightOfScreens _sight;
    /// By the screen's title.
    std::map<std::string, double> _nextAdvertTimes;
};

} // namespace Playtest
