/// Plays the running game as a person would: it reads the scene, and acts through injected input alone.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "tests/playtest/player/Controls.h"
#include "tests/playtest/player/PlayRecord.h"
#include "tests/playtest/player/PlayedGame.h"

class Prisoner;

namespace Playtest {

struct ScreenSeen;

struct PlayOptions {
    InputKind input = InputKind::Touch;
    /// For the player's own whims; the game has its own seed.
    std::uint64_t seed = 1;
    /// He makes mischief between his proper moves, and suffers slow frames.
    bool isChaotic = false;
    /// He knows of the floor plan only the rooms that he has seen and the doors that he has seen.
    bool isNewcomer = false;
    /// Without them he does the tasks and nothing else.
    bool runsErrands = true;
    float frameSeconds = 1.0f / 60;
};

class AutoPlayer final : public Object {
public:
    /// The game scene may still be loading.
    explicit AutoPlayer(PlayOptions options = {});
    ~AutoPlayer() override;

    /// Runs the engine's frames and plays, until the condition holds. False if the time ran out first, or the game
    /// stalled. The condition is asked after every frame.
    bool PlayUntil(const std::function<bool()>& condition, float gameSeconds);
    /// Goes and hits him until he fights back. False if he would not.
    bool PickFightWith(Prisoner& prisoner);

    /// Null while the game scene is not running.
    const PlayedGame* Game() const;
    bool IsScreenShown() const;
    PlayRecord& Record() { return _record; }
    /// The tasks, the prisoners and what is on the screen.
    std::string Describe() const;

    /// After each frame, with the seconds that the machine took over it.
    Event<double> OnFrame;
    /// With its class name, before he first answers a screen that has come up.
    Event<const std::string&> OnScreen;

private:
    struct Session;

    /// `play` never returns. It starts again when the scene does.
    void Run(const std::function<void()>& play, const std::function<bool()>& shouldStop);
    void RunFrame();
    void MakeMove();
    void AnswerScreen(const ScreenSeen& screen);
    /// Records the screen by its name.
    void Read(const std::string& name, float realSeconds);

    PlayOptions _options;
    RandomStream _random;
    Controls _controls;
    PlayRecord _record;
    std::unique_ptr<Session> _session;
    std::function<bool()> _shouldStop;
    bool _isSceneGone = false;
};

} // namespace Playtest
