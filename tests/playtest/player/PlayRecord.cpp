/*
 * Counts what gets done in a running game through events, and polls the same game for things that
 * have waited too long. Watch has to follow each scene load, since it rebuilds the task list and
 * hooks the handlers to the new scene's objects. Task events go through NoteProgress, which moves
 * the progress clocks and each task's furthest step. Update compares the task, card, need and
 * standing clocks with their limits and passes a breach to Stall. StallRule reports what Stall
 * kept, or else works out a lack of progress on the spot. The Describe overloads turn live state
 * into the text of those reports.
 */
#include "tests/playtest/player/PlayRecord.h"

#include <optional>

#include <fmt/format.h>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/behavior/PrisonerRegularAction.h"
#include "characters/body/PrisonerAnimatorController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/states/MovingState.h"
#include "foundation/config/Configs.h"
#include "foundation/config/TaskConfig.h"
#include "foundation/config/TasksConfig.h"
#include "foundation/patterns/IState.h"
#include "foundation/patterns/StateMachine.h"
#include "foundation/tracking/MovementTracker.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "platform/core/NamedEnum.h"
#include "platform/core/Time.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/PickableObject.h"
#include "services/game/ads/AdPlacement.h"
#include "services/game/ads/AdsController.h"
#include "tasks/controller/TasksController.h"
#include "tasks/model/PrisonTask.h"
#include "tasks/model/PrisonersTask.h"
#include "tasks/transit/TransitionTask.h"
#include "ui/animators/GUIFadeMaskMoveAnimator.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/markers/OffScreenTarget.h"
#include "ui/rewards/GUIFactoryResourcesPanel.h"
#include "ui/rewards/GUIMoneyPanel.h"
#include "ui/taskcard/GUIRehabTicketsPanel.h"
#include "ui/taskcard/GUITaskPanel.h"
#include "world/doors/Door.h"
#include "world/rooms/PrisonRoom.h"
#include "world/startup/GameInitializeController.h"
#include "world/workshop/FactoryController.h"
#include "world/workshop/FactoryMachine.h"

namespace Playtest {

// A state machine can itself be a state, so this goes down from the controller's current state
// through each machine's CurrentState until it meets a MovingState. A machine with no current
// state, or a plain state of another sort, ends the descent with no destination.
std::optional<Vec3> DestinationOf(const Prisoner& prisoner) {
    for (const IState* state = prisoner.BehaviorController().GetCurrentState(); state;) {
        if (const auto* walk = dynamic_cast<const MovingState*>(state)) return walk->TargetPos();
        const auto* machine = dynamic_cast<const StateMachine<IState>*>(state);
        state = machine ? machine->CurrentState().get() : nullptr;
    }
    return std::nullopt;
}

namespace {

// KindOf tries these in order, by the address of each config member. The names are used as keys in
// tasksCompleted, and OnTaskCompleted compares with "Admission" literally, so renaming that one
// here alone would stop prisonersAdmitted from counting.
constexpr std::pair<TaskConfig TasksConfig::*, const char*> Kinds[] = {
    {&TasksConfig::releaseFromCellsTaskConfig, "LeftCell"},
    {&TasksConfig::cleaningCellTaskConfig, "CleanUp"},
    {&TasksConfig::changeClothesTaskConfig, "Clothes"},
    {&TasksConfig::toiletTaskConfig, "Toilet"},
    {&TasksConfig::restTaskConfig, "Rest"},
    {&TasksConfig::toiletPeeTaskConfig, "ToiletPee"},
    {&TasksConfig::shaveTaskConfig, "Shave"},
    {&TasksConfig::gameTaskConfig, "Game"},
    {&TasksConfig::filmTaskConfig, "Film"},
    {&TasksConfig::showerTaskConfig, "Shower"},
    {&TasksConfig::stomachHealUpTaskConfig, "StomachHealUp"},
    {&TasksConfig::headHealUpTaskConfig, "HeadHealUp"},
    {&TasksConfig::guitarTaskConfig, "Guitar"},
    {&TasksConfig::bookTaskConfig, "Book"},
    {&TasksConfig::eatTaskConfig, "Eat"},
    {&TasksConfig::basketballTaskConfig, "BasketBall"},
    {&TasksConfig::barbellsTaskConfig, "Barbells"},
    {&TasksConfig::punchingBagTaskConfig, "PunchingBag"},
    {&TasksConfig::barsTaskConfig, "Bars"},
    {&TasksConfig::sendParcelTaskConfig, "WantSendParcel"},
    {&TasksConfig::waitingParcelTaskConfig, "WaitingParcel"},
    {&TasksConfig::telephoneTaskConfig, "CallOnPhone"},
    {&TasksConfig::dartsTaskConfig, "Darts"},
    {&TasksConfig::stopCombatTaskConfig, "Duel"},
    {&TasksConfig::rehabilitationTaskConfig, "Rehabilitation"},
    {&TasksConfig::releaseTaskConfig, "Release"},
    {&TasksConfig::stopBullingTaskConfig, "Bullying"},
    {&TasksConfig::acceptTaskConfig, "Admission"},
    {&TasksConfig::acceptOfferTaskConfig, "AdmissionOffer"},
};

std::string Describe(Vec3 place) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", place.x, place.y, place.z);
}

// The cast to a reference throws std::bad_cast for a task that is not a PrisonersTask, so every
// task described or traced here has to be one. A prisoner whose reference has become empty is
// written as "(gone)" and not dereferenced.
std::string Describe(const PrisonTask& task) {
    std::string text = fmt::format("{} at step {} ({}) for", KindOf(task), task.CurrentStepIndex(),
                                   TypeName(typeid(task.CurrentStep())));
    for (const Ref<Prisoner>& prisoner : dynamic_cast<const PrisonersTask&>(task).GetPrisoners()) {
        text += prisoner ? fmt::format(" #{}", prisoner->ID()) : " (gone)";
    }
    return text;
}

std::string Describe(const Prisoner& prisoner) {
    const PrisonRoom* room = prisoner.MovementTracker().CurrentRoom();
    const std::optional<PrisonerNeed> need = prisoner.CurrentNeed();
    std::string text =
        fmt::format("#{} in {} at {}, need {}, playing {}:", prisoner.ID(), room ? room->Node().Name() : "no room",
                    Describe(prisoner.Node().Position()), need ? EnumName(need->needType) : "none",
                    EnumName(prisoner.AnimatorController().CurrentTrigger()));
    // Lists the nested states from the outermost inwards. Only what follows the last colon is
    // kept, so "A::B" gives "B"; with no colon, rfind returns npos, npos + 1 wraps round to 0 and
    // the whole name stays.
    for (const IState* state = prisoner.BehaviorController().GetCurrentState(); state;) {
        const std::string name = TypeName(typeid(*state));
        text += " " + name.substr(name.rfind(':') + 1);
        const auto* machine = dynamic_cast<const StateMachine<IState>*>(state);
        state = machine ? machine->CurrentState().get() : nullptr;
    }
    if (const auto destination = DestinationOf(prisoner)) text += ", bound for " + Describe(*destination);
    return text;
}

} // namespace

// A transit task is named after the need it serves, before any config is looked at. The others are
// told apart by which config object they refer to, not by its contents, so two configs with equal
// values still give two kinds.
std::string KindOf(const PrisonTask& task) {
    if (const auto* transit = dynamic_cast<const TransitionTask*>(&task)) return EnumName(transit->NeedType());
    for (const auto& [config, name] : Kinds) {
        if (&task.Config() == &(Configs::Get<TasksConfig>().*config)) return name;
    }
    return "Unknown";
}

bool IsFighting(const Prisoner& prisoner) {
    return prisoner.BehaviorController().CurrentBehavior() == PrisonerBehavior::Combat;
}

std::string Describe(const PlayedGame& game) {
    const PickableObject* carried = game.hands.PickedObject();
    std::string text =
        fmt::format("The player is at {}, {}, carrying {}\n", Describe(game.Feet()),
                    game.IsPlayerFree() ? "free" : "held up", carried ? carried->Node().Name() : "nothing");
    // One line for each active task, with its markers appended. Marker references may be empty and
    // are skipped, while the tasks and prisoners in these lists are taken to be present.
    for (const auto& task : game.tasks.ActiveTasks()) {
        text += "Task " + Describe(*task);
        for (const Ref<OffScreenTarget>& marker : task->OffScreenTargets()) {
            if (marker)
                text += fmt::format(", marking {} at {}", marker->Node().Path(), Describe(marker->Node().Position()));
        }
        text += "\n";
    }
    for (const Ref<Prisoner>& prisoner : game.Prisoners()) text += "Prisoner " + Describe(*prisoner) + "\n";
    text += "Open doors:";
    for (const Door* door : game.doors) {
        if (door->IsOpen()) text += " " + door->Node().Path() + ";";
    }
    return text + "\n";
}

// Both clocks start now, so a run in which no task ever begins stalls after the full limit and not
// at the first check. The log is subscribed to here and not in Watch, so that errors logged while
// a scene loads are kept too, and each is kept once however many scenes are watched.
PlayRecord::PlayRecord() : _lastProgress(Time::Now()), _lastProgressInRealTime(Time::Real()) {
    Log::OnLine() += {this, [this](LogLevel level, const std::string& line) {
                          if (level == LogLevel::Error) errors.push_back(line);
                      }};
}

void PlayRecord::Watch(const PlayedGame& game) {
    TasksController& tasks = game.tasks;
    // What pointed into the previous scene is dropped, while the counters stay and add up over all
    // loads. Tasks that are already active are entered by hand with the present time, because
    // their creation event will not come again.
    _tasks.clear();
    _cardTask = nullptr;
    for (const auto& task : tasks.ActiveTasks())
        _tasks.push_back({task.get(), Time::Now(), task->CurrentStepIndex(), Time::Now()});
    tasks.OnTaskCreated += {this, [this](PrisonTask& task) { NoteProgress("began", task); }};
    // Combat tasks have a creation event of their own. If a task were announced by both,
    // NoteProgress would still list it once, since it looks for the task before adding it.
    tasks.OnCombatTaskCreated += {this, [this](PrisonTask& task) { NoteProgress("began", task); }};
    tasks.OnTaskUpdated += {this, [this](PrisonTask& task) { NoteProgress("moved", task); }};
    tasks.OnTaskCompleted += {this, &PlayRecord::OnTaskCompleted};
    tasks.OnTaskFailed += {this, [this](PrisonTask& task) {
                               ++tasksFailed;
                               NoteProgress("failed", task);
                           }};
    game.root.adsController->OnRewardedAdShown += {this, &PlayRecord::OnRewardedAdShown};
    // One handler serves all machines. It adds the count that the event carries, so a single
    // collection of 5 products raises the total by 5.
    const Callback<FactoryMachine&, int, RectTransform*> countProducts{
        this, [this](FactoryMachine&, int count, RectTransform*) { productsCollected += count; }};
    for (FactoryMachine* machine : game.root.factoryController->factories)
        machine->OnResourcesCollected += countProducts;
    WatchPanel("GUIFactoryResourcesPanel", *game.hud.moneyPanel->resourcesPanel->panelAnimator);
    WatchPanel("GUIRehabTicketsPanel", *game.hud.taskPanel->ticketsPanel->animator);
    game.population.AddObserver(this);
    // The observer hears only of later arrivals, so the prisoners who are already there set the
    // first peak.
    maxPrisoners = std::max(maxPrisoners, Count(game.Prisoners()));
}

// The handler keeps the bare pointer to the name, so the name must outlive the subscription, as a
// string literal does. Sliding out is ignored, and the set holds a panel once however often it
// appears.
void PlayRecord::WatchPanel(const char* name, GUIFadeAnimator& slide) {
    slide.OnStateChanged += {this, [this, name](bool isVisible) {
                                 if (isVisible) screensSeen.insert(name);
                             }};
}

double PlayRecord::SecondsWithoutProgress() const {
    return Time::Now() - _lastProgress;
}

bool PlayRecord::IsStalled() const {
    return !StallRule().empty();
}

// A rule kept by Stall comes first and stays, as nothing clears it. The two rules about progress
// are worked out at each call, so they stop applying as soon as a task gets further. They use
// separate clocks: 180 s of game time, or 360 s of real time.
std::string PlayRecord::StallRule() const {
    if (!_stallRule.empty()) return _stallRule;
    if (SecondsWithoutProgress() > StallSeconds)
        return fmt::format("no progress: no task began, ended or got further for {:.0f} s", StallSeconds);
    // Game time stands still behind an advert, and could do so for ever.
    if (Time::Real() - _lastProgressInRealTime > 2 * StallSeconds)
        return fmt::format("no progress for {:.0f} real seconds", 2 * StallSeconds);
    return {};
}

// Keeps the first breach only, so the report names what went wrong first and not what followed
// from it.
void PlayRecord::Stall(std::string rule) {
    if (_stallRule.empty()) _stallRule = std::move(rule);
}

// The result points into _tasks, so it holds only until an entry is added or erased. Null means
// that the task is not being watched.
PlayRecord::Watched* PlayRecord::Find(const PrisonTask& task) {
    const auto found = std::ranges::find_if(_tasks, [&](const Watched& watched) { return watched.task == &task; });
    return found == _tasks.end() ? nullptr : &*found;
}

void PlayRecord::Update(const PlayedGame& game) {
    const double now = Time::Now();
    // Called each frame, but it does its work at most once per game second. The limits are
    // therefore noticed up to about a second late.
    if (now < _nextUpdate) return;
    _nextUpdate = now + 1;
    // This has to come before the loop, which dereferences each task that is over its limit. An
    // empty reference must be gone by then, and a task that has ended is no longer waiting for
    // anything.
    std::erase_if(_tasks, [](const Watched& watched) { return !watched.task || watched.task->HasEnded(); });
    for (const Watched& watched : _tasks) {
        if (now - watched.since > TaskSeconds)
            Stall(fmt::format("a task open for {:.0f} s: {}", TaskSeconds, Describe(*watched.task)));
    }

    PrisonTask* card = game.tasks.HeadTask();
    const Watched* onCard = card ? Find(*card) : nullptr;
    // The card's clock starts again when another task takes the card, or when the same one passes
    // the furthest step noted. With step 2 noted, going 2, 1, 2 leaves the clock running, while
    // reaching 3 restarts it. A task without an entry notes -1, so its first known step counts as
    // further.
    if (card != _cardTask || (onCard && onCard->furthestStep > _cardStep)) {
        _cardTask = card;
        _cardStep = onCard ? onCard->furthestStep : -1;
        _cardSince = now;
    } else if (card && now - _cardSince > CardSeconds) {
        Stall(fmt::format("the card's task got no further for {:.0f} s: {}", CardSeconds, Describe(*card)));
    }

    // Built anew from the present prisoners, so that those who have left or want nothing drop out.
    // A need first seen at 100 s and unchanged at 150 s keeps 100; another need at 160 s starts
    // from 160. A need that is absent at one check and back at the next also starts again.
    std::map<int, NeedSeen> needs;
    for (const Ref<Prisoner>& prisoner : game.Prisoners()) {
        const std::optional<PrisonerNeed> need = prisoner->CurrentNeed();
        if (!need) continue;
        const auto before = _needs.find(prisoner->ID());
        const bool isSame = before != _needs.end() && before->second.need == need->needType;
        const NeedSeen seen = isSame ? before->second : NeedSeen{need->needType, now};
        needs.emplace(prisoner->ID(), seen);
        if (now - seen.since > NeedSeconds)
            Stall(fmt::format("a prisoner with one need for {:.0f} s: {}", NeedSeconds, Describe(*prisoner)));
    }
    _needs = std::move(needs);

    // The card asks him to walk while one of its markers is lit away from him.
    bool isAskedToWalk = false;
    // While something holds him he cannot walk, so he is not counted as asked. Marker and feet are
    // both flattened, so height does not matter, and a marker within 3 of him counts as reached.
    if (card && game.IsPlayerFree()) {
        for (const Ref<OffScreenTarget>& marker : card->OffScreenTargets()) {
            isAskedToWalk = isAskedToWalk || (marker && marker->IsVisible() &&
                                              glm::distance(Math::Flat(marker->Node().Position()), game.Feet()) > 3);
        }
    }
    // Distance is measured from the place where the clock last started, not from the last check,
    // so slow steps add up and restart it once they pass half a metre. The place keeps following
    // him while he is not asked to walk.
    if (!isAskedToWalk || glm::distance(_standingPlace, game.Feet()) > 0.5f) {
        _standingPlace = game.Feet();
        _standingSince = isAskedToWalk ? now : -1;
    } else if (_standingSince < 0) {
        // He was already on the recorded place when the request came, so the clock starts now. If
        // that is at 10 s and he does not move, the stall comes at the first check after 130 s. A
        // request implies a card, so the description in the next branch has one to read.
        _standingSince = now;
    } else if (now - _standingSince > StandingSeconds) {
        Stall(fmt::format("the player stood still for {:.0f} s while the card asked him to walk: {}", StandingSeconds,
                          Describe(*card)));
    }
}

// Each clock must have started at that time or later. For 500 s, a task opened at 480 s and still
// open gives false even if it has got further since; once it has ended it no longer counts. A
// negative standing time means that he was not asked to walk. Update moves the card, need and
// standing clocks, so the answer is as fresh as its last check.
bool PlayRecord::IsSettledSince(double time) const {
    if (_lastProgress < time || _cardSince < time || (_standingSince >= 0 && _standingSince < time)) return false;
    for (const Watched& watched : _tasks) {
        if (watched.task && !watched.task->HasEnded() && watched.since < time) return false;
    }
    return std::ranges::none_of(_needs, [&](const auto& entry) { return entry.second.since < time; });
}

void PlayRecord::PrisonersGeneratorAddedNewPrisoner(PrisonersGenerator& generator, Prisoner&) {
    maxPrisoners = std::max(maxPrisoners, Count(generator.Prisoners()));
}

void PlayRecord::OnTaskCompleted(PrisonTask& task) {
    const std::string kind = KindOf(task);
    ++tasksCompleted[kind];
    // One admission may bring in several prisoners, so its list is counted and not the task.
    if (kind == "Admission") prisonersAdmitted += Count(dynamic_cast<PrisonersTask&>(task).GetPrisoners());
    NoteProgress("done", task);
}

void PlayRecord::OnRewardedAdShown(const AdPlacement& placement, bool isRewarded) {
    // The first part of the path is the key, so placements that share it are counted together. The
    // path must not be empty, and adverts that gave no reward are left out.
    if (isRewarded) ++offersTaken[placement.PlacementPath().front()];
}

// Only a step that the task had not reached before is progress: one that goes back and forth is not.
void PlayRecord::NoteProgress(const char* what, PrisonTask& task) {
    // As a string_view the word is compared by its letters; comparing the bare pointer with a
    // literal would compare addresses.
    const std::string_view kind = what;
    Watched* watched = Find(task);
    // Beginning, ending and failing count as progress outright, while a move has to prove itself
    // below.
    bool isFurther = kind != "moved";
    if (kind == "began" && !watched) {
        _tasks.push_back({&task, Time::Now(), task.CurrentStepIndex(), Time::Now()});
    }
    if (kind == "moved") {
        // A task can move before its beginning was noted. It is entered now, and this first sight
        // of it counts as progress.
        if (!watched) {
            _tasks.push_back({&task, Time::Now(), task.CurrentStepIndex(), Time::Now()});
            isFurther = true;
        } else if (task.CurrentStepIndex() > watched->furthestStep) {
            // Steps 0, 1, 2, 1, 2, 3 count as progress at the first 1, the first 2 and the 3. The
            // returns are traced as "(again)" and leave the clocks alone.
            watched->furthestStep = task.CurrentStepIndex();
            watched->furthestSince = Time::Now();
            isFurther = true;
        }
    }
    if (isFurther) {
        _lastProgress = Time::Now();
        _lastProgressInRealTime = Time::Real();
    }
    // The text is put together only when somebody listens. The word is padded to six characters,
    // so that "done" and "failed" are followed by the task in the same column.
    if (OnTrace.HasSubscribers()) OnTrace(fmt::format("{:6} {}{}", what, Describe(task), isFurther ? "" : " (again)"));
}

} // namespace Playtest
