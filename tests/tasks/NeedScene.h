/// The finished prison with four prisoners, in which a test has one need arise and the automatic player serve it.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "characters/prisoner/Prisoner.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/core/Ref.h"
#include "tasks/model/PrisonersTask.h"
#include "tests/fixtures/GameTest.h"
#include "tests/playtest/player/AutoPlayer.h"

class PrisonController;

class NeedScene : public GameTest {
protected:
    /// Only one need is open at a time, so one that never ends stops all others.
    void StartWith(NeedsTypes need);

    /// The first prisoner of the task.
    Prisoner& Subject() const { return *_subject; }
    PrisonController& Prison() const { return *Game().prisonController; }
    [[nodiscard]] bool Play(const std::function<bool()>& until, float gameSeconds = 150);
    [[nodiscard]] bool PlayToTheEndOfTheTask();
    /// A fight that is over at once, for one who is to be interrupted at an exact moment.
    void InterruptWithFight();
    /// Opens the rehabilitation room for everybody.
    void StartRehabilitation();
    /// Another need arises, and once that is served everything is back where it belongs.
    void ExpectLifeToGoOn();

    std::optional<Playtest::AutoPlayer> player;
    std::shared_ptr<PrisonersTask> task;

private:
    void SaveFinishedPrison(NeedsTypes need);
    bool IsQuiet() const;
    void ExpectEverythingGivenBack();

    Ref<Prisoner> _subject;
    int _needTasksBegun = 0;
};
