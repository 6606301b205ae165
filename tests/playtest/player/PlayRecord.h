/// Watches a game being played: counts what gets done, and notices stalls and errors.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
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

/// He is fighting somebody.
bool IsFighting(const Prisoner& prisoner);

/// Where he is trying to walk to, if he is.
std::optional<Vec3> DestinationOf(const Prisoner& prisoner);

/// The referee: it may read the game's state, which the player may not. Each rule is in game seconds.
class PlayRecord final : public Object, public IPrisonersGeneratorObserver {
public:
    /// In which no task begins, ends or reaches a step that it had not reached before.
    static constexpr float StallSeconds = 180;
    /// In which the task on the card reaches no later step.
    static constexpr float CardSeconds = 600;
    static constexpr float TaskSeconds = 1800;
    /// In which a prisoner keeps one need.
    static constexpr float NeedSeconds = 1800;
    /// In which the player stays in one place although the card's marker is away from him.
    static constexpr float StandingSeconds = 120;

    PlayRecord();

    /// Once for each load of the scene.
    void Watch(const PlayedGame& game);
    /// After each frame.
    void Update(const PlayedGame& game);
    bool IsStalled() const;
    /// The rule that found the stall, and what it found; empty while there is none.
    std::string StallRule() const;
    double SecondsWithoutProgress() const;
    /// Whether everything that was waiting at that time has since moved on. Until then a run's last minutes are
    /// not known to be free of a stall.
    bool IsSettledSince(double time) const;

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
    void NoteProgress(const char* what, PrisonTask& task);
    void Stall(std::string rule);

    struct Watched {
        Ref<PrisonTask> task;
        double since;
        /// The furthest it has got, and when it got there.
        int furthestStep;
        double furthestSince;
    };
    Watched* Find(const PrisonTask& task);

    double _lastProgress;
    double _lastProgressInRealTime;
    std::vector<Watched> _tasks;
    /// The task on the card, and since when it has been there without getting further.
    Ref<PrisonTask> _cardTask;
    int _cardStep = -1;
    double _cardSince = 0;
    struct NeedSeen {
        NeedsTypes need;
        double since;
    };
    /// By the prisoner's id.
    std::map<int, NeedSeen> _needs;
    Vec3 _standingPlace{0};
    /// Since when he has stood there while he was asked to walk; negative while he was not.
    double _standingSince = -1;
    double _nextUpdate = 0;
    std::string _stallRule;
};

} // namespace Playtest
