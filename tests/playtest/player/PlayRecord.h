/// Watches a game being played: counts what gets done, and notices stalls and errors.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "tests/playtest/player/PlayedGame.h"
#include "world/population/PrisonersGenerator.h"

class AdPlacement;
class GUIFadeAnimator;
class PrisonTask;

namespace Playtest {

/// A `NeedsTypes` name, or "Admission", "Rehabilitation", "Release", "Duel" or "Bullying".
std::string KindOf(const PrisonTask& task);

/// The tasks, and the player's and each prisoner's state and place.
std::string Describe(const PlayedGame& game);

class PlayRecord final : public Object, public IPrisonersGeneratorObserver {
public:
    /// Game seconds in which no task begins, ends or changes its step.
    static constexpr float StallSeconds = 180;

    PlayRecord();

    /// Once for each load of the scene.
    void Watch(const PlayedGame& game);
    bool IsStalled() const;
    double SecondsWithoutProgress() const;

    std::map<std::string, int> tasksCompleted;
    int tasksFailed = 0;
    int prisonersAdmitted = 0;
    int prisonersReleased = 0;
    int maxPrisoners = 0;
    int productsCollected = 0;
    /// Adverts watched to the end, by the first name of their placement.
    std::map<std::string, int> offersTaken;
    /// Class names, those of the mini-games too.
    std::set<std::string> screensSeen;
    std::vector<std::string> errors;

    /// A line for each thing that happens to a task.
    Event<const std::string&> OnTrace;

private:
    void PrisonersGeneratorAddedNewPrisoner(PrisonersGenerator& generator, Prisoner& prisoner) override;
    void PrisonersGeneratorReleasedPrisoner(PrisonersGenerator&, Prisoner&) override { ++prisonersReleased; }
    /// One that slides in beside the game and needs no answer.
    void WatchPanel(const char* name, GUIFadeAnimator& slide);
    void OnTaskCompleted(PrisonTask& task);
    void OnRewardedAdShown(const AdPlacement& placement, bool isRewarded);
    void NoteProgress(const char* what, const PrisonTask& task);

    double _lastProgress;
    double _lastProgressInRealTime;
};

} // namespace Playtest
