#include "tests/playtest/player/AutoPlayer.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "tests/playtest/player/Chores.h"
#include "tests/playtest/player/Errands.h"
#include "tests/playtest/player/Mischief.h"
#include "tests/playtest/player/Screens.h"
#include "tests/playtest/player/Sight.h"
#include "tests/playtest/player/Walker.h"

namespace Playtest {

namespace {

// Thrown between two frames, to unwind whatever move he is in.
struct Stopped {};
struct SceneGone {};

/// Real seconds that a person takes to read a screen.
constexpr float ReadingTime = 0.7f;
/// Game seconds with the card unchanged after which even a careless player puts the tasks first.
constexpr float LongestDawdle = 60;

} // namespace

/// Everything that belongs to one load of the scene.
struct AutoPlayer::Session {
    Session(PlayedGame found, Controls& controls, RandomStream& random, bool isNewcomer)
        : game(std::move(found)),
          screens(game, controls, random),
          sight(game),
          walker(
              game, sight, controls, random, [this] { return IsInterrupted(); }, isNewcomer),
          chores(game, controls, walker, sight),
          errands(game, controls, walker, chores, sight, random),
          mischief(game, controls, walker, chores, sight, random) {}

    bool IsInterrupted() const { return !sight.IsFree() || screens.Shown() || (!wasFightOn && chores.IsFightOn()); }

    PlayedGame game;
    Screens screens;
    Sight sight;
    Walker walker;
    Chores chores;
    Errands errands;
    Mischief mischief;
    /// When the present move began.
    bool wasFightOn = false;
    std::optional<int> lastScreen;
    /// The card's words as last read, and since when they have read so.
    std::string cardWords;
    double cardReadSince = Time::Now();
};

AutoPlayer::AutoPlayer(PlayOptions options)
    : _options(options), _random(options.seed), _controls(options.input, [this] { RunFrame(); }) {
    Input::FixKind(options.input);
    OnGameUnloaded() += {this, [this] { _isSceneGone = true; }};
}

AutoPlayer::~AutoPlayer() = default;

bool AutoPlayer::PlayUntil(const std::function<bool()>& condition, float gameSeconds) {
    const double end = Time::Now() + gameSeconds;
    bool isMet = condition();
    if (isMet) return true;
    Run(
        [this] {
            while (true) MakeMove();
        },
        [&] { return (isMet = condition()) || Time::Now() >= end || _record.IsStalled(); });
    return isMet;
}

bool AutoPlayer::PickFightWith(Prisoner& prisoner) {
    const double end = Time::Now() + 40;
    const auto isFighting = [&] { return IsFighting(prisoner); };
    bool isToBeTold = true;
    Run(
        [&] {
            while (true) {
                if (!_session || _session->screens.Shown()) {
                    MakeMove();
                } else {
                    // Whoever sends him tells him where the prisoner is.
                    if (std::exchange(isToBeTold, false)) _session->walker.Tell(prisoner, prisoner.Node().Position());
                    _session->wasFightOn = true;
                    _session->chores.Strike(_session->sight.PersonOf(prisoner));
                    _controls.Frame();
                }
            }
        },
        [&] { return isFighting() || Time::Now() >= end; });
    return isFighting();
}

const PlayedGame* AutoPlayer::Game() const {
    return _session && !_isSceneGone ? &_session->game : nullptr;
}

bool AutoPlayer::IsScreenShown() const {
    return Game() && _session->screens.Shown();
}

std::string AutoPlayer::Describe() const {
    if (!Game()) return "The game scene is not running\n";
    const std::optional<ScreenSeen> screen = _session->screens.Shown();
    const TaskCard card = _session->sight.Card();
    std::string seen =
        card.isShown ? fmt::format("The card reads \"{}\", \"{}\"\n", card.title, card.step) : "No card is shown\n";
    seen += "Lit markers:";
    for (const Marker& marker : _session->sight.LitMarkers()) seen += " " + _session->sight.NameOf(marker.handle) + ";";
    return Playtest::Describe(*Game()) + seen + "\n" + _session->walker.LastTroubles() +
           (screen ? "On the screen: " + screen->name + "\n" : "");
}

void AutoPlayer::Run(const std::function<void()>& play, const std::function<bool()>& shouldStop) {
    _shouldStop = shouldStop;
    while (true) {
        if (std::exchange(_isSceneGone, false)) _session.reset();
        try {
            play();
        } catch (const SceneGone&) {
            _controls.LetGo();
        } catch (const Stopped&) {
            return _controls.LetGo();
        }
    }
}

void AutoPlayer::RunFrame() {
    const bool isSlow = _options.isChaotic && _random.Value() < 0.003f;
    const auto start = std::chrono::steady_clock::now();
    Engine::RunFrame(isSlow ? _random.Range(0.05f, 0.3f) : _options.frameSeconds);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    if (_isSceneGone) throw SceneGone();
    if (const PlayedGame* game = Game()) {
        _record.Update(*game);
        // He keeps his eyes open while he walks and works, not only between his moves.
        if (_session->sight.IsFree()) _session->sight.Look();
    }
    OnFrame(taken.count());
    if (_shouldStop()) throw Stopped();
}

void AutoPlayer::MakeMove() {
    if (!_session) {
        std::optional<PlayedGame> game = PlayedGame::Find();
        if (!game) return _controls.Frame();
        _session = std::make_unique<Session>(std::move(*game), _controls, _random, _options.isNewcomer);
        _record.Watch(_session->game);
    }
    Session& session = *_session;
    if (const std::optional<ScreenSeen> screen = session.screens.Shown()) return AnswerScreen(*screen);
    session.lastScreen = std::nullopt;
    if (!session.sight.IsFree()) {
        _controls.LetGo();
        return _controls.Frame();
    }

    session.wasFightOn = session.chores.IsFightOn();
    // Pranks and errands can fill minutes on end, which would pass for a stall.
    const TaskCard card = session.sight.Card();
    if (std::string words = card.isShown ? card.title + "\n" + card.step : ""; words != session.cardWords) {
        session.cardWords = std::move(words);
        session.cardReadSince = Time::Now();
    }
    const bool hasDawdled = _options.isChaotic && Time::Now() - session.cardReadSince > LongestDawdle;
    if (_options.isChaotic && !hasDawdled && session.mischief.Run()) return _controls.Frame();
    if (session.chores.Fight() || !session.walker.SetWeaponDrawn(false)) return _controls.Frame();
    if (hasDawdled && session.chores.WorkOnCard()) return _controls.Wait(0.01f);
    // What he does when nothing holds him, in the order in which a person puts it: an errand that is due while his
    // hands are free, the card's lit markers, a bubble in view, the room that the card names, and with no card an
    // arrow on a door. The first that has a move to make makes it. A stall that this order meets is mended in the
    // game; it gets no new entry here.
    const bool hasTimeForErrands = _options.runsErrands && !session.sight.Carried();
    const std::function<bool()> moves[] = {
        [&] { return hasTimeForErrands && session.errands.Run(); },
        [&] { return session.chores.WorkOnCard(); },
        [&] { return session.chores.ServeBubble(); },
        [&] { return session.chores.LookWhereTheCardSays(); },
        [&] { return session.chores.OpenAMarkedDoor(); },
    };
    const bool hasMoved = std::ranges::any_of(moves, [](const std::function<bool()>& move) { return move(); });
    _controls.Wait(hasMoved ? 0.01f : 0.3f);
}

void AutoPlayer::AnswerScreen(const ScreenSeen& screen) {
    Screens& screens = _session->screens;
    if (std::exchange(_session->lastScreen, screen.id) == screen.id) {
        const std::string& miniGame = screen.miniGameName;
        if (!miniGame.empty() && !_record.screensSeen.contains(miniGame)) return Read(miniGame, ReadingTime);
        screens.Answer(screen);
        return _controls.Frame();
    }
    _controls.LetGo();
    screens.isCareless = _options.isChaotic && _random.Value() < 0.4f;
    Read(screen.name, screens.isCareless ? 0.01f : ReadingTime);
}

void AutoPlayer::Read(const std::string& name, float realSeconds) {
    _record.screensSeen.insert(name);
    _controls.Wait(realSeconds);
    OnScreen(name);
}

} // namespace Playtest
