/// Answers whatever covers the game: popovers, dialogues, adverts, the tutorial and the rehabilitation game.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/playtest/player/Controls.h"
#include "tests/playtest/player/PlayedGame.h"

class Component;
class GUIAcceptPopover;
class GUIDialogueView;
class GUIHandTutorialView;
class GUIRehabCompletePopover;
class GUIRehabilitationGamePopover;
class RandomStream;

namespace Playtest {

class Screens {
public:
    Screens(const PlayedGame& game, Controls& controls, RandomStream& random);

    /// The one that waits for an answer, or null.
    const Component* Shown() const;
    /// Makes one move on it.
    void Answer(const Component& screen);

    /// He then gives any answer at all, and cuts adverts short.
    bool isCareless = false;

private:
    void FollowTutorial();
    void PlayMiniGame(const GUIRehabilitationGamePopover& overlay);
    void HandOutPoints(const GUIRehabCompletePopover& screen);
    void ChoosePrisoners(const GUIAcceptPopover& screen);
    const Component* ButtonToPress(const Component& screen);
    /// He watches one now and then on each screen: the shop, for one, would offer the same for ever.
    bool IsTimeForAdvert(const Component& screen);
    bool PressAny(const Component& screen);

    const PlayedGame& _game;
    Controls& _controls;
    RandomStream& _random;
    std::vector<const Component*> _screens;
    const GUIDialogueView& _dialogue;
    const GUIHandTutorialView& _tutorial;
    bool _isInTutorial;
    /// By the screen's class.
    std::map<std::string, double> _nextAdvertTimes;
};

} // namespace Playtest
