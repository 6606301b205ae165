/// The part of the automatic player's sight that reads the screens over the world, from what they draw.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "tests/playtest/player/PlayedGame.h"

class Component;
class Graphic;
class SceneObject;

namespace Playtest {

/// What a screen is, at a glance.
enum class ScreenKind {
    Loading,
    /// It fills the screen, and the game stands still behind it.
    Advert,
    /// A window over the game, with a title and buttons.
    Popover,
    /// Someone's words in a bubble, and the answers to them.
    Dialogue,
    /// A hand that shows how to walk or look, with a caption.
    TutorialHand,
    LevelUp,
    /// The cards of a lesson on the stage, the question over them and the button that gives the answer.
    RehabilitationGame,
    /// The prisoners' cards, to hand the points out to.
    RehabilitationPoints,
    /// The candidates at the gate, to be given the free beds.
    Admission,
};

struct ButtonSeen {
    /// Each text drawn on it: its words and, with a keyboard, its key's name.
    std::vector<std::string> words;
    /// The named pictures drawn on it, such as "hud/ad".
    std::vector<std::string> icons;
    /// Where a tap reaches it. None while it is hidden, covered or switched off.
    std::optional<Vec2> at;
    /// Some of it is drawn, at some size: one that grows as it comes up is not shown while it is a dot.
    bool isShown = false;
    /// It does not look greyed out.
    bool isEnabled = false;

    bool Says(const std::string& text) const;
    bool Shows(const std::string& icon) const;
};

/// A card to pick: a candidate on the admission screen, or a card of a lesson.
struct CardSeen {
    /// Its picture's name; an emoji's is its `Sprite::Emoji` name.
    std::string picture;
    std::vector<std::string> words;
    /// Where a tap reaches it. None while it cannot be picked.
    std::optional<Vec2> at;
    /// Framed as picked.
    bool isPicked = false;
};

struct ScreenSeen {
    ScreenKind kind = ScreenKind::Popover;
    /// The same for as long as the same screen is up.
    int id = 0;
    /// The screen's class, and in the rehabilitation game also the mini-game's, for the report and the pictures of
    /// each screen; nothing is decided by them.
    std::string name;
    std::string miniGameName;
    /// The texts drawn on it that are on no button, in the order in which they are laid out: a window's title first.
    std::vector<std::string> words;
    /// Every button on it, in the order in which they are laid out.
    std::vector<ButtonSeen> buttons;
    std::vector<CardSeen> cards;

    bool Says(const std::string& text) const;
    /// Those that a tap reaches now.
    std::vector<const ButtonSeen*> PressableButtons() const;
};

class SightOfScreens {
public:
    explicit SightOfScreens(const PlayedGame& game);

    /// Every screen that is up: the loading screen, an advert, the popovers from back to front, a dialogue and the
    /// tutorial's hand.
    std::vector<ScreenSeen> Open() const;

private:
    ScreenSeen Read(const Component& screen, ScreenKind kind, int id) const;

    const PlayedGame& _game;
    std::vector<const Component*> _popovers;
};

/// Whether anything of the graphic shows: it is switched on, has something to draw and no group over it has faded
/// it out.
bool IsDrawn(const Graphic& graphic);

} // namespace Playtest
