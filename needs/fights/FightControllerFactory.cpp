/*
 * Builds the unit handler, the task service and two small adapters, then hands them to a new fight
 * controller. The adapters answer two questions from the concrete prison classes: whether the
 * player is fighting, and whether a departure ends a planned fight. The controller itself is given
 * interfaces only.
 */
#include "needs/fights/FightControllerFactory.h"

#include "characters/prisoner/Prisoner.h"
#include "needs/fights/FightTaskAdapter.h"
#include "needs/fights/FightTaskService.h"
#include "platform/core/Make.h"
#include "player/combat/PlayerCombatController.h"
#include "tasks/combat/StopBullingTask.h"

namespace {

/// A fight that has not started is off when a duellist, or the one to be bullied, walks away.
class FightTaskCancellationHandler final : public IFightTaskCancellationHandler {
public:
    // A task or unit of another class gives false, and so does a started fight, whoever leaves it.
    // With fighters A, B and C where A is the bullied one, losing B before the start gives false
    // and losing A gives true. In a duel that has not started, the loss of either fighter gives
    // true.
    bool ShouldCancelTask(ITask& task, ICombatUnit& removedUnit) const override {
        const auto* adapter = dynamic_cast<FightTaskAdapter*>(&task);
        const auto* prisoner = dynamic_cast<Prisoner*>(&removedUnit);
        if (!adapter || !prisoner) return false;
        const FightTask& fight = *adapter->WrappedTask();
        if (fight.IsStarted() || !Contains(fight.Fighters(), prisoner)) return false;
        const auto* bulling = dynamic_cast<const StopBullingTask*>(&fight);
        return !bulling || &bulling->Target() == prisoner;
    }
};

class PlayerFightController final : public IPlayerFightController {
public:
    explicit PlayerFightController(PlayerCombatController& combatController) : _combatController(combatController) {}

    bool IsInCombat() const override { return _combatController.HasEnemies(); }

private:
    // Held by reference, so the combat controller must outlive the fight controller that asks
    // through this object.
    PlayerCombatController& _combatController;
};

} // namespace

FightControllerFactory::FightControllerFactory(TasksController& tasksController, PrisonTaskFactory& taskFactory,
                                               PlayerCombatController& playerCombatController,
                                               const FightTaskGenerationConfig& generationConfig, float chaseDistance,
                                               std::shared_ptr<FightUnitHandler> existingUnitHandler)
    : _tasksController(tasksController),
      _taskFactory(taskFactory),
      _playerCombatController(playerCombatController),
      _generationConfig(generationConfig),
      _chaseDistance(chaseDistance),
      _unitHandler(std::move(existingUnitHandler)) {}

std::shared_ptr<FightController> FightControllerFactory::Create() {
    // A handler passed to the constructor is kept together with the units already in it. A second
    // call reuses the handler too, but makes a new service and a new cancellation handler.
    if (!_unitHandler) _unitHandler = Make<FightUnitHandler>(FightUnitHandler::Pair);
    _taskService = Make<FightTaskService>(_tasksController, _taskFactory, _generationConfig, _chaseDistance);
    _cancellationHandler = Make<FightTaskCancellationHandler>();
    return Make<FightController>(_unitHandler, Make<PlayerFightController>(_playerCombatController), _taskService,
                                 _cancellationHandler, _generationConfig);
}
