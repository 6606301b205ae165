/*
 * Turns the current need of the first prisoner into an escort task with a single step.
 * GetTransitionParams maps the need to a target room, a config and a collection area, and
 * CreateTaskWithPrisoners builds the step, the task and its title from them. Both read the need
 * through TransitNeedOf, so a missing need is treated alike in the choice of route and in the
 * finished task.
 */
#include "tasks/builders/TransitTaskBuilder.h"

#include <optional>

#include "foundation/config/TasksConfig.h"
#include "foundation/extensions/LocalizedStringExtensions.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/core/Make.h"
#include "services/game/analytics/CrashAnalytics.h"
#include "tasks/builders/TaskGeneratorDeps.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/transit/TransitionStep.h"
#include "tasks/transit/TransitionTask.h"
#include "world/doors/Door.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/WorkShopController.h"
#include "world/rooms/YardRoomController.h"

namespace {

// A prisoner without a need counts as NeedsTypes::None. In GetTransitionParams that value matches
// no case and takes the default route to the cells.
NeedsTypes TransitNeedOf(const Prisoner& prisoner) {
    return prisoner.CurrentNeed().value_or(PrisonerNeed(NeedsTypes::None)).needType;
}

} // namespace

IPrisonerTaskBuilder::BuiltTask TransitTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners,
                                                                            const TaskGeneratorDeps& deps) const {
    CrashAnalytics::SendCrashEventIfValueIsNull(prisoners[0], "TransitTaskBuilder", "CreateTask", "prisoner");
    // The list must not be empty, as the subscript does not check. This prisoner alone decides the
    // route, but the step and the task receive the whole list.
    Prisoner& prisoner = *prisoners[0];
    CrashAnalytics::SendCrashEventIfValueIsNull(prisoner.CurrentNeed(), "TransitTaskBuilder", "CreateTask",
                                                "prisoner.CurrentNeed");

    // The names bind by position, so they depend on the order of the fields in TransitionParams.
    // Those fields are references, so no room or config is copied.
    const auto [targetRoom, config, area] = GetTransitionParams(prisoner, deps);
    const PrisonTaskSteps steps{Make<TransitionStep>(config.subTasksTitles.at(0), SubtaskType::Interact,
                                                     area.TargetDoor().OffScreenTarget(), prisoners, area, targetRoom)};
    const auto task = Make<TransitionTask>(config, prisoners, steps, TransitNeedOf(prisoner));
    task->SetTitle(LocalizedStringExtensions::WithRoomName(config.taskTitle, targetRoom));
    return task;
}

TransitTaskBuilder::TransitionParams TransitTaskBuilder::GetTransitionParams(Prisoner& prisoner,
                                                                             const TaskGeneratorDeps& deps) {
    const PrisonController& prison = *deps.prisonController;
    CellsRoomController& cells = prison.CellRoomController();
    YardRoomController& yard = prison.YardRoomController();
    const TasksConfig& configs = *deps.tasksConfig;
    // The three routes to the yard share target and config and differ only in the area where the
    // prisoners gather, which belongs to the room they leave.
    switch (TransitNeedOf(prisoner)) {
        case NeedsTypes::TransitFromCellToYard:
            return {yard, configs.transitToYardTaskConfig, cells.ToYardIdleContext()};
        case NeedsTypes::TransitFormKitchenToYard:
            return {yard, configs.transitToYardTaskConfig, prison.KitchenRoomController().ToYardIdleContext()};
        case NeedsTypes::TransitFromWorkshopToYard:
            return {yard, configs.transitToYardTaskConfig, prison.WorkShopController().ToYardIdleContext()};
        case NeedsTypes::TransitFromYardToCell:
            return {cells, configs.transitToCellsTaskConfig, yard.ToCellsCollectionArea()};
        // Taken for each need not listed above, None included.
        default: return {cells, configs.transitToCellsTaskConfig, cells.ToYardIdleContext()};
    }
}
