/*
 * Builds tasks along two paths. CreateTask looks up a builder by need and wraps its result in an
 * adapter, while the other methods assemble a task from its config and prisoners and return it
 * bare. Tasks made of steps go through MakeTask and so share one rule for late joiners; the two
 * fight tasks bypass it and may come back null. Step titles are taken from the config by position,
 * so a config must hold at least as many titles as its task has steps.
 */
#include "needs/bindings/PrisonTaskFactory.h"

#include "characters/prisoner/Prisoner.h"
#include "foundation/config/TasksConfig.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "foundation/extensions/LocalizedStringExtensions.h"
#include "needs/bindings/PrisonTaskAdapter.h"
#include "needs/rehabilitation/game/RehabilitationObject.h"
#include "player/devices/MainGatesLever.h"
#include "player/devices/Pulpit.h"
#include "tasks/admission/BringPrisonersToRegistryStep.h"
#include "tasks/admission/TakeOfferStep.h"
#include "tasks/admission/TransferToYardStep.h"
#include "tasks/builders/NeedTaskBuilders.h"
#include "tasks/builders/TakeAndGiveTaskBuilders.h"
#include "tasks/builders/TransitTaskBuilder.h"
#include "tasks/combat/StopBullingTask.h"
#include "tasks/combat/StopFightTask.h"
#include "tasks/model/SteppedPrisonersTask.h"
#include "tasks/morning/ReleasePrisonersFromCellStep.h"
#include "tasks/rehabilitation/ActivateRehabilitationGameStep.h"
#include "tasks/rehabilitation/CollectPrisonersStep.h"
#include "tasks/rehabilitation/OpenRehabilitationRoomStep.h"
#include "tasks/release/ReleasePrisonerStep.h"
#include "tasks/release/TransferAndSignOutStep.h"
#include "world/doors/Door.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/RegistryRoomController.h"
#include "world/rooms/YardRoomController.h"

namespace {

using Prisoners = std::vector<Ref<Prisoner>>;

constexpr SubtaskType Interact = SubtaskType::Interact;
constexpr int MinBullingGroup = 2;
// Both limits count the victim too: a group of four means one target and three aggressors.
constexpr int MaxBullingGroup = 4;

/// Prisoners may join only during the first step.
std::shared_ptr<PrisonersTask> MakeTask(const TaskConfig& config, const Prisoners& prisoners, PrisonTaskSteps steps) {
    return Make<SteppedPrisonersTask>(config, prisoners, std::move(steps), 1);
}

std::shared_ptr<PrisonersTask> MakeLabelledTask(const TaskConfig& config, const Prisoners& prisoners,
                                                PrisonTaskSteps steps) {
    auto task = MakeTask(config, prisoners, std::move(steps));
    task->SetViewLabel(config.taskTitle);
    return task;
}

} // namespace

// The dependencies are copied, so the caller's struct may go away, but the objects that it points
// to must outlive the factory.
PrisonTaskFactory::PrisonTaskFactory(const TaskGeneratorDeps& deps) : _deps(deps) {
    // One builder per need is made here and reused for every task of that need, so state kept in a
    // builder would carry over from one task to the next. A need without an entry, such as
    // Release, gets no task.
    _builders = {
        {NeedsTypes::Guitar, Make<PlayGuitarTaskBuilder>()},
        {NeedsTypes::Book, Make<ReadBookTaskBuilder>()},
        {NeedsTypes::StomachHealUp, Make<StomachHealUpTaskBuilder>()},
        {NeedsTypes::HeadHealUp, Make<HeadHealUpTaskBuilder>()},
        {NeedsTypes::Toilet, Make<ToiletTaskBuilder>()},
        {NeedsTypes::ToiletPee, Make<ToiletPeeTaskBuilder>()},
        {NeedsTypes::CleanUp, Make<CleanUpTaskBuilder>()},
        {NeedsTypes::Clothes, Make<ChangeClothesTaskBuilder>()},
        {NeedsTypes::Rest, Make<RestTaskBuilder>()},
        {NeedsTypes::Barbells, Make<BarbellsTaskBuilder>()},
        {NeedsTypes::Bars, Make<HorizontalBarTaskBuilder>()},
        {NeedsTypes::PunchingBag, Make<PunchingBagTaskBuilder>()},
        {NeedsTypes::BasketBall, Make<BasketballTaskBuilder>()},
        {NeedsTypes::WantSendParcel, Make<SendParcelTaskBuilder>()},
        {NeedsTypes::WaitingParcel, Make<WaitingParcelTaskBuilder>()},
        {NeedsTypes::CallOnPhone, Make<TelephoneTaskBuilder>()},
        {NeedsTypes::Shave, Make<ShaveTaskBuilder>()},
        {NeedsTypes::Darts, Make<DartsTaskBuilder>()},
        {NeedsTypes::LeftCell, Make<LeftCellTaskBuilder>()},
        {NeedsTypes::SoloLeftCell, Make<LeftCellTaskBuilder>()},
        {NeedsTypes::Game, Make<GameTaskBuilder>()},
        {NeedsTypes::Film, Make<FilmTaskBuilder>()},
        {NeedsTypes::Shower, Make<ShowerTaskBuilder>()},
        {NeedsTypes::Eat, Make<FoodTaskBuilder>()},
        {NeedsTypes::TransitFromCellToYard, Make<TransitTaskBuilder>()},
        {NeedsTypes::TransitFromYardToCell, Make<TransitTaskBuilder>()},
        {NeedsTypes::TransitFormKitchenToYard, Make<TransitTaskBuilder>()},
        {NeedsTypes::TransitFromWorkshopToYard, Make<TransitTaskBuilder>()},
    };
}

std::shared_ptr<ITask> PrisonTaskFactory::CreateTask(const NeedSources& units, NeedsTypes needType) {
    const auto builder = _builders.find(needType);
    const Prisoners prisoners = PrisonersAmong(units);
    // Both tests come before the builder is used, since an unknown need has no builder to
    // dereference. The builder must return a task, because the adapter reads its prisoners at
    // once.
    if (builder == _builders.end() || prisoners.empty()) return nullptr;
    return Make<PrisonTaskAdapter>(builder->second->CreateTaskWithPrisoners(prisoners, _deps), needType);
}

std::shared_ptr<PrisonersTask> PrisonTaskFactory::CreateAcceptOfferTask(NPCInteractor& officer) const {
    const TaskConfig& config = _deps.tasksConfig->acceptOfferTaskConfig;
    // The task starts with no prisoners, as its single step concerns the officer.
    return MakeTask(config, {}, {Make<TakeOfferStep>(config.subTasksTitles.at(0), Interact, officer)});
}

std::shared_ptr<PrisonersTask> PrisonTaskFactory::CreateAcceptTask(const Prisoners& prisoners) const {
    const TaskConfig& config = _deps.tasksConfig->acceptTaskConfig;
    const auto& titles = config.subTasksTitles;
    const RegistryRoomController& registry = _deps.prisonController->RegistryRoomController();
    // The order matters: the prisoners are brought to the registry before they are transferred
    // from there to the yard.
    const PrisonTaskSteps steps = {
        Make<BringPrisonersToRegistryStep>(titles.at(0), Interact, prisoners, registry.CellDoor()),
        Make<TransferToYardStep>(titles.at(1), Interact, nullptr, prisoners, registry.ToYardCollectionArea(),
                                 _deps.prisonController->YardRoomController(), *_deps.prisonersGenerator),
    };
    auto task = MakeLabelledTask(config, prisoners, steps);
    // Names go into the title alone; the view label set by MakeLabelledTask keeps the plain text
    // from the config.
    task->SetTitle(LocalizedStringExtensions::WithPrisonerNames(config.taskTitle, prisoners));
    return task;
}

std::shared_ptr<PrisonersTask> PrisonTaskFactory::CreateReleaseTask(const Prisoners& prisoners) const {
    const TaskConfig& config = _deps.tasksConfig->releaseTaskConfig;
    const auto& titles = config.subTasksTitles;
    RegistryRoomController& registry = _deps.prisonController->RegistryRoomController();
    // Signing out comes before the release. The first step is given a default target list, while
    // the second points at the exit door.
    const PrisonTaskSteps steps = {
        Make<TransferAndSignOutStep>(titles.at(0), Interact, OffScreenTargetList(), prisoners, registry),
        Make<ReleasePrisonerStep>(titles.at(1), Interact, registry.ExitDoor().OffScreenTarget(), prisoners,
                                  registry.ToExitIdleContext(), *_deps.prisonersGenerator),
    };
    return MakeLabelledTask(config, prisoners, steps);
}

std::shared_ptr<PrisonersTask> PrisonTaskFactory::CreateRehabilitationTask(
    const Prisoners& prisoners, Rehabilitation::RehabilitationObject& rehabilitationObject) const {
    const TaskConfig& config = _deps.tasksConfig->rehabilitationTaskConfig;
    const auto& titles = config.subTasksTitles;
    Rehabilitation::RehabilitationObject& place = rehabilitationObject;
    // The room is opened first, then the prisoners are collected into it, and the game is
    // activated last, at the pulpit. The titles in the config follow the same order.
    const PrisonTaskSteps steps = {
        Make<OpenRehabilitationRoomStep>(titles.at(0), Interact, place.Door().OffScreenTarget(), place),
        Make<CollectPrisonersStep>(titles.at(1), Interact, prisoners, place.Room(),
                                   *_deps.prisonController->CellRoomController().IdleStateContext(), place.Door()),
        Make<ActivateRehabilitationGameStep>(titles.at(2), Interact, place.Pulpit().offScreenTarget, place,
                                             *_deps.rehabilitationGameController, prisoners),
    };
    // Made without a view label, unlike the accept and release tasks; it is given a category
    // instead.
    auto task = MakeTask(config, prisoners, steps);
    task->SetTaskCategory(TaskCategory::Rehabilitation);
    return task;
}

std::shared_ptr<PrisonersTask> PrisonTaskFactory::CreateReleaseFromCellsTask(const Prisoners& prisoners) const {
    const TaskConfig& config = _deps.tasksConfig->releaseFromCellsTaskConfig;
    MainGatesLever& lever = _deps.prisonController->CellRoomController().MainGatesLever();
    // The lever has two roles here: it supplies the off-screen target and is also handed to the
    // step itself.
    auto step = Make<ReleasePrisonersFromCellStep>(config.subTasksTitles.at(0), Interact, lever.openOffScreenTarget,
                                                   prisoners, lever);
    return MakeLabelledTask(config, prisoners, {step});
}

// Takes the first prisoner in list order who has someone near, then picks the opponent at random
// among those neighbours. With a chase distance of 5 and prisoners at 0, 9 and 12 on a line, the
// first has no one near, the second finds the third 3 away, and these two fight.
std::shared_ptr<FightTask> PrisonTaskFactory::CreateStopCombatTask(const Prisoners& prisoners,
                                                                   float chaseDistance) const {
    const TaskConfig& config = _deps.tasksConfig->stopCombatTaskConfig;
    for (auto fighter = prisoners.begin(); fighter != prisoners.end(); ++fighter) {
        const Vec3 position = (*fighter)->Node().Position();
        Prisoners near;
        // Looking only at later entries tests a pair once and keeps a prisoner from being his own
        // opponent. For the last one the range is empty.
        std::copy_if(fighter + 1, prisoners.end(), std::back_inserter(near), [&](const Prisoner* other) {
            // The comparison is strict, so someone at exactly the chase distance does not count as
            // near.
            return glm::distance(other->Node().Position(), position) < chaseDistance;
        });
        if (near.empty()) continue;
        return Make<StopFightTask>(**fighter, *EnumerableExtensions::RandomObject(near), *_deps.playerObjectsInteractor,
                                   config.icon, config);
    }
    return nullptr;
}

std::shared_ptr<FightTask> PrisonTaskFactory::CreateStopBullingTask(const Prisoners& freePrisoners) const {
    // Two is the least that leaves both a target and an aggressor.
    if (Count(freePrisoners) < MinBullingGroup) return nullptr;
    const TaskConfig& config = _deps.tasksConfig->stopBullingTaskConfig;
    Prisoners aggressors =
        EnumerableExtensions::RandomObjects(freePrisoners, Random::Range(MinBullingGroup, MaxBullingGroup + 1));
    // Taking the target out of the drawn group keeps him from being among his own aggressors. If
    // three are drawn, two remain as aggressors.
    Prisoner& target = *EnumerableExtensions::RemoveRandomObject(aggressors);
    return Make<StopBullingTask>(target, aggressors, *_deps.playerCombatController, config.icon, config);
}
