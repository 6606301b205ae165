/*
 * Picks the open screen that wants an answer and gives it by tapping, pushing or turning. Shown
 * chooses one screen by precedence, and Answer waits, reads the screens again and hands the fresh
 * copy to the method for its kind. One Answer makes at most one tap, so the caller has to repeat
 * Shown and Answer until a screen of several steps is done. Buttons and questions are recognised
 * mainly by their localized words, and a few by their icon.
 */
#include "tests/playtest/player/Screens.h"

#include <algorithm>
#include <utility>

#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/pictures/Sprite.h"
#include "platform/text/LocalizedString.h"

namespace Playtest {

namespace {

/// Real seconds between two taps.
constexpr float TapInterval = 0.25f;

/// What a person makes of each lesson's task: the pictures that answer it.
const std::pair<const char*, std::vector<const char*>> Lessons[] = {
    {"collect_interview", {"👔", "💼", "📄", "⏰", "👞", "🖊"}},
    {"collect_toolbox", {"🔨", "🔧", "🔩", "📏", "🧰", "📐"}},
    {"collect_groceries", {"🍎", "🥕", "🥦", "🍅", "🍐", "🥒"}},
    {"collect_cleaning", {"🧹", "🧽", "🧼", "🧺", "🧻"}},
    {"select_temper", {"🧘", "🤝", "🎧", "🍵", "💬"}},
    {"select_living", {"🚜", "🚌", "🍳", "💈", "🔧"}},
    {"select_contraband", {"🔪", "💣", "🗡", "🧨", "🍺", "🚬"}},
    {"select_evening", {"⚽", "🏀", "🚲", "🎾", "🏓", "🏊"}},
};

/// The words on a button that lead on from a screen, and those that turn its offer down, most wanted first.
const std::pair<const char*, const char*> GoingOn[] = {
    {"Adverts", "finish"}, {"Popovers", "build"}, {"Popovers", "continue"}, {"Hud", "claim"}, {"Hud", "claim_single"},
};
const std::pair<const char*, const char*> Refusals[] = {{"Popovers", "no_thanks"}, {"Popovers", "give_up"}};

constexpr const char* AdvertIcon = "hud/ad";
constexpr const char* CloseIcon = "hud/cross";

std::string Words(const char* table, const char* entry) {
    return LocalizedString(table, entry).Resolve();
}

// Finds the button even if it cannot be pressed yet, which PlayMiniGame needs to learn whether it
// is shown. PressableSaying looks only among those that can be pressed now.
const ButtonSeen* Saying(const ScreenSeen& screen, const std::string& words) {
    const auto found = std::ranges::find_if(screen.buttons, [&](const ButtonSeen& each) { return each.Says(words); });
    return found != screen.buttons.end() ? &*found : nullptr;
}

const ButtonSeen* PressableSaying(const ScreenSeen& screen, const std::string& words) {
    for (const ButtonSeen* button : screen.PressableButtons()) {
        if (button->Says(words)) return button;
    }
    return nullptr;
}

/// The lesson whose task the question on the screen reads as.
const std::vector<const char*>* LessonOn(const ScreenSeen& screen) {
    for (const auto& [lesson, answers] : Lessons) {
        if (screen.Says(Words("Rehabilitation", lesson))) return &answers;
    }
    return nullptr;
}

bool IsRightAnswer(const std::vector<const char*>* answers, const CardSeen& card) {
    // Without a known lesson no card is right. An empty picture name is ruled out first, so that a
    // card with no picture cannot match by accident.
    return answers && std::ranges::any_of(*answers, [&](const char* answer) {
               return !card.picture.empty() && card.picture == Sprite::Emoji(answer).Name();
           });
}

/// The first of its words with no figure in it: a window's title, or the heading over a level's number.
std::string TitleOf(const ScreenSeen& screen) {
    // From "12" and "Level up" this takes "Level up". Leaving figures out keeps the title the same
    // from one level to the next, as IsTimeForAdvert uses it as a key.
    for (const std::string& words : screen.words) {
        if (std::ranges::none_of(words, [](char c) { return c >= '0' && c <= '9'; })) return words;
    }
    return "";
}

bool AsksToWalk(const ScreenSeen& hand) {
    return hand.Says(Words("Tutorial", "move_touch")) || hand.Says(Words("Tutorial", "move_keys"));
}

bool AsksToLook(const ScreenSeen& hand) {
    return hand.Says(Words("Tutorial", "look_touch")) || hand.Says(Words("Tutorial", "look_keys"));
}

bool IsWindow(ScreenKind kind) {
    return kind == ScreenKind::Popover || kind == ScreenKind::LevelUp || kind == ScreenKind::RehabilitationGame ||
           kind == ScreenKind::RehabilitationPoints || kind == ScreenKind::Admission;
}

} // namespace

Screens::Screens(const PlayedGame& game, Controls& controls, RandomStream& random)
    : _game(game), _controls(controls), _random(random), _sight(game) {}

std::optional<ScreenSeen> Screens::Shown() const {
    std::vector<ScreenSeen> open = _sight.Open();
    const auto first = [&](ScreenKind kind) {
        return std::ranges::find_if(open, [&](const ScreenSeen& each) { return each.kind == kind; });
    };
    // These two come before everything else, whatever other screens are open with them.
    for (const ScreenKind kind : {ScreenKind::Loading, ScreenKind::Advert}) {
        if (const auto found = first(kind); found != open.end()) return std::move(*found);
    }
    // Of several windows, the one in front is the one with something to press.
    std::optional<ScreenSeen> shown;
    // The first window is taken as it is, and a later one replaces it only if it has something to
    // press. With A and B pressable and C not, B is shown. A window is moved out of the list here,
    // but the dialogue and hand below are left whole.
    for (ScreenSeen& screen : open) {
        if (IsWindow(screen.kind) && (!shown || !screen.PressableButtons().empty())) shown = std::move(screen);
    }
    if (shown) return shown;
    if (const auto dialogue = first(ScreenKind::Dialogue); dialogue != open.end()) return std::move(*dialogue);
    // A hand that only points at a button asks for no answer here: the fight that it shows is his to take up.
    const auto hand = first(ScreenKind::TutorialHand);
    if (hand != open.end() && (AsksToWalk(*hand) || AsksToLook(*hand))) return std::move(*hand);
    return std::nullopt;
}

void Screens::Answer(const ScreenSeen& screen) {
    // The tutorial is answered by moving and not by a tap, so it needs neither the pause nor the
    // second look.
    if (screen.kind == ScreenKind::TutorialHand) return FollowTutorial(screen);
    _controls.Wait(TapInterval);
    // As it is after the wait: it may have gone, or moved on.
    const std::vector<ScreenSeen> open = _sight.Open();
    // Matched by id and not by kind, so that a new screen of the same kind does not get the answer
    // meant for the old one.
    const auto found = std::ranges::find_if(open, [&](const ScreenSeen& each) { return each.id == screen.id; });
    if (found == open.end()) return;
    const ScreenSeen& now = *found;
    // Comes before the careless branch, because PlayMiniGame makes its own careless choice among
    // the cards.
    if (now.kind == ScreenKind::RehabilitationGame) return PlayMiniGame(now);
    // If nothing can be pressed, PressAny returns false and the ordinary answer follows.
    if (isCareless && _random.Value() < 0.6f && PressAny(now)) return;
    if (now.kind == ScreenKind::RehabilitationPoints) return HandOutPoints(now);
    if (now.kind == ScreenKind::Admission) return ChoosePrisoners(now);
    Press(ButtonToPress(now));
}

void Screens::FollowTutorial(const ScreenSeen& hand) {
    if (AsksToWalk(hand)) {
        // Forward and then back for 0.6 s each, so that he ends near where he began. Real time is
        // used, so the loop ends even if game time stands still.
        for (const float direction : {1.0f, -1.0f}) {
            for (const double end = Time::Real() + 0.6f; Time::Real() < end; _controls.Frame())
                _controls.Push(_game, {0, direction});
        }
        _controls.LetGo();
        return _controls.Wait(0.3f);
    }
    for (const double end = Time::Real() + 1.3f; Time::Real() < end; _controls.Frame())
        _controls.Turn(_game, {Time::UnscaledDelta() * 30, 0});
    _controls.LetGo();
}

void Screens::PlayMiniGame(const ScreenSeen& screen) {
    const ButtonSeen* teach = Saying(screen, Words("Rehabilitation", "teach"));
    // Once the teaching button can be pressed the picking is over, and pressing it is the whole
    // answer.
    if (screen.cards.empty() || Press(teach)) return;
    const std::vector<const char*>* answers = LessonOn(screen);
    std::vector<const CardSeen*> choices;
    for (const CardSeen& card : screen.cards) {
        // Cards already picked or without a place to tap are left out. A careless player takes any
        // other card; a careful one who does not recognise the lesson finds none and waits.
        if (!card.isPicked && card.at && (isCareless || IsRightAnswer(answers, card))) choices.push_back(&card);
    }
    // The button comes up once enough are picked, and a tap meanwhile would pick one too many.
    if (choices.empty() || (teach && teach->isShown)) return;
    _controls.Tap(*choices[_random.Range(0, Count(choices))]->at);
}

void Screens::HandOutPoints(const ScreenSeen& screen) {
    // Points are given out only while the closing button cannot be pressed, one for each call.
    if (Press(PressableSaying(screen, Words("Rehabilitation", "done")))) return;
    // All to one at a time, so that somebody gets out.
    Press(PressableSaying(screen, "+1"));
}

void Screens::ChoosePrisoners(const ScreenSeen& screen) {
    // Admits as soon as the button allows it. Until then each call taps one candidate at random,
    // so it may take several calls and may hit the same card again.
    if (Press(PressableSaying(screen, Words("Popovers", "admit"))) || screen.cards.empty()) return;
    const CardSeen& candidate = screen.cards[_random.Range(0, Count(screen.cards))];
    if (candidate.at) _controls.Tap(*candidate.at);
}

// An advert offer comes first if its time has come, then the buttons that lead on, then the
// refusals and last the cross. Null means that nothing fits, and Press then does nothing.
const ButtonSeen* Screens::ButtonToPress(const ScreenSeen& screen) {
    if (screen.kind == ScreenKind::Dialogue) {
        if (const ButtonSeen* yes = Saying(screen, Words("People", "offerYes"))) return yes;
        return Saying(screen, Words("Player", "close_dialogue"));
    }
    const std::vector<const ButtonSeen*> pressable = screen.PressableButtons();
    const auto showing = [&](const char* icon) -> const ButtonSeen* {
        const auto found = std::ranges::find_if(pressable, [&](const ButtonSeen* each) { return each->Shows(icon); });
        return found != pressable.end() ? *found : nullptr;
    };
    // The button is tested before the time, because IsTimeForAdvert starts the next wait when it
    // says yes. Asking it without a button would use up the turn.
    if (const ButtonSeen* advert = showing(AdvertIcon); advert && IsTimeForAdvert(screen)) return advert;
    for (const auto& [table, entry] : GoingOn) {
        if (const ButtonSeen* button = PressableSaying(screen, Words(table, entry))) return button;
    }
    for (const auto& [table, entry] : Refusals) {
        if (const ButtonSeen* button = PressableSaying(screen, Words(table, entry))) return button;
    }
    return showing(CloseIcon);
}

bool Screens::IsTimeForAdvert(const ScreenSeen& screen) {
    // Each title has its own clock, and a new one starts at 0, so its first offer is accepted at
    // once. Taken at 100 s, the next is due at 700 s of game time.
    double& nextTime = _nextAdvertTimes[TitleOf(screen)];
    if (Time::Now() < nextTime) return false;
    nextTime = Time::Now() + 600;
    return true;
}

bool Screens::PressAny(const ScreenSeen& screen) {
    const std::vector<const ButtonSeen*> buttons = screen.PressableButtons();
    return !buttons.empty() && Press(buttons[_random.Range(0, Count(buttons))]);
}

// Tells whether a tap was made, so that callers can go on to their next choice when the button is
// null or has no place on the screen.
bool Screens::Press(const ButtonSeen* button) {
    if (!button || !button->at) return false;
    _controls.Tap(*button->at);
    return true;
}

} // namespace Playtest
