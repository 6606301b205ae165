#include "tests/playtest/player/PlayRecord.h"

#include <optional>

#include <fmt/format.h>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/body/PrisonerAnimatorController.h"
#include "characters/interaction/PrisonerInteractor.h"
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
#include "tests/playtest/player/Routes.h"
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

namespace {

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
};

std::string Describe(Vec3 place) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", place.x, place.y, place.z);
}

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

std::string KindOf(const PrisonTask& task) {
    if (const auto* transit = dynamic_cast<const TransitionTask*>(&task)) return EnumName(transit->NeedType());
    for (const auto& [config, name] : Kinds) {
        if (&task.Config() == &(Configs::Get<TasksConfig>().*config)) return name;
    }
    return "Unknown";
}

std::string Describe(const PlayedGame& game) {
    const PickableObject* carried = game.hands.PickedObject();
    std::string text =
        fmt::format("The player is at {}, {}, carrying {}\n", Describe(game.Feet()),
                    game.IsPlayerFree() ? "free" : "held up", carried ? carried->Node().Name() : "nothing");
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

PlayRecord::PlayRecord() : _lastProgress(Time::Now()), _lastProgressInRealTime(Time::Real()) {
    Log::OnLine() += {this, [this](LogLevel level, const std::string& line) {
                          if (level == LogLevel::Error) errors.push_back(line);
                      }};
}

void PlayRecord::Watch(const PlayedGame& game) {
    TasksController& tasks = game.tasks;
    tasks.OnTaskCreated += {this, [this](PrisonTask& task) { NoteProgress("began", task); }};
    tasks.OnCombatTaskCreated += {this, [this](PrisonTask& task) { NoteProgress("began", task); }};
    tasks.OnTaskUpdated += {this, [this](PrisonTask& task) { NoteProgress("moved", task); }};
    tasks.OnTaskCompleted += {this, &PlayRecord::OnTaskCompleted};
    tasks.OnTaskFailed += {this, [this](PrisonTask& task) {
                               ++tasksFailed;
                               NoteProgress("failed", task);
                           }};
    game.root.adsController->OnRewardedAdShown += {this, &PlayRecord::OnRewardedAdShown};
    const Callback<FactoryMachine&, int, RectTransform*> countProducts{
        this, [this](FactoryMachine&, int count, RectTransform*) { productsCollected += count; }};
    for (FactoryMachine* machine : game.root.factoryController->factories)
        machine->OnResourcesCollected += countProducts;
    WatchPanel("GUIFactoryResourcesPanel", *game.hud.moneyPanel->resourcesPanel->panelAnimator);
    WatchPanel("GUIRehabTicketsPanel", *game.hud.taskPanel->ticketsPanel->animator);
    game.population.AddObserver(this);
    maxPrisoners = std::max(maxPrisoners, Count(game.Prisoners()));
}

void PlayRecord::WatchPanel(const char* name, GUIFadeAnimator& slide) {
    slide.OnStateChanged += {this, [this, name](bool isVisible) {
                                 if (isVisible) screensSeen.insert(name);
                             }};
}

double PlayRecord::SecondsWithoutProgress() const {
    return Time::Now() - _lastProgress;
}

bool PlayRecord::IsStalled() const {
    // Game time stands still behind an advert, and could do so for ever.
    return SecondsWithoutProgress() > StallSeconds || Time::Real() - _lastProgressInRealTime > 2 * StallSeconds;
}

void PlayRecord::PrisonersGeneratorAddedNewPrisoner(PrisonersGenerator& generator, Prisoner&) {
    maxPrisoners = std::max(maxPrisoners, Count(generator.Prisoners()));
}

void PlayRecord::OnTaskCompleted(PrisonTask& task) {
    const std::string kind = KindOf(task);
    ++tasksCompleted[kind];
    if (kind == "Admission") prisonersAdmitted += Count(dynamic_cast<PrisonersTask&>(task).GetPrisoners());
    NoteProgress("done", task);
}

void PlayRecord::OnRewardedAdShown(const AdPlacement& placement, bool isRewarded) {
    if (isRewarded) ++offersTaken[placement.PlacementPath().front()];
}

void PlayRecord::NoteProgress(const char* what, const PrisonTask& task) {
    _lastProgress = Time::Now();
    _lastProgressInRealTime = Time::Real();
    if (OnTrace.HasSubscribers()) OnTrace(fmt::format("{:6} {}", what, Describe(task)));
}

} // namespace Playtest
