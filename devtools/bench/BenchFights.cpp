/*
 * Builds the fight flow's controller over services that work on the bench's rows and units. The
 * task service runs one fight at a time: it picks fighters, has the spawner make a row for them,
 * and puts them in the fight state until the row is completed or cancelled. The other two services
 * give fixed answers, so a fight is not called off on their account.
 */
#include "devtools/bench/BenchFlows.h"
#include "needs/fights/FightController.h"
#include "platform/core/Make.h"
#include "platform/core/Random.h"

namespace Prototypes::Needs::Scripts::TasksControllers::Fight {
namespace {

constexpr int MinFighters = FightUnitHandler::Pair;
constexpr int MaxBullingFighters = 4;

class FightTaskService final : public Object, public IFightTaskService {
public:
    FightTaskService(TasksController& tasks, ObjectsSpawner& spawner) : _tasks(tasks), _spawner(spawner) {
        tasks.OnTaskCompleted += {this, &FightTaskService::OnRowCompleted};
    }

    ITask* CurrentTask() const override { return _currentTask; }

    ITask* GenerateCombatTask(const CombatUnits& fighters, FightTaskType type) override {
        // Until the open fight is completed or cancelled, further requests get null.
        if (_currentTask) return nullptr;
        const bool isBulling = type == FightTaskType::Bulling;
        Units chosen = UnitsAmong(fighters);
        // Keeps the front of the candidates. The minimum stops resize from growing the list with
        // null units: three candidates and a draw of 4 leave three.
        chosen.resize(
            std::min(Count(chosen), isBulling ? Random::Range(MinFighters, MaxBullingFighters + 1) : MinFighters));
        // Too few fighters end the call before any state has changed.
        if (Count(chosen) < MinFighters) return nullptr;

        _fighters = FacesOf<Unit>(chosen);
        _currentTask =
            &_spawner.CreateAdditionalTask(chosen, TaskCategory::Fighting, isBulling ? "Stop Bulling" : "Stop Duel");
        // Each unit remembers the state it was in, which EndFight later restores.
        for (Unit* unit : chosen) unit->SetInFight();
        _tasks.RegisterCombatTask(*_currentTask);
        return _currentTask;
    }

    void CancelCurrentTask() override {
        EndFight();
        _currentTask = nullptr;
    }

private:
    void OnRowCompleted(ITask& task) {
        if (&task == _currentTask) {
            // Fighters are released before the event, while the task stays current during it, so a
            // listener that asks for a new fight at that moment gets null.
            EndFight();
            OnTaskCompleted(task);
            _currentTask = nullptr;
        }
        // Raised for other rows too, and after the fight is cleared, so a new one can be generated
        // from here.
        OnAnyTaskCompleted();
    }

    // A fighter may have been rehabilitated and released meanwhile.
    void EndFight() {
        // The exchange empties the list before any unit reacts, so a repeated call finds nobody
        // left to release.
        for (Unit* unit : std::exchange(_fighters, {})) {
            if (unit) unit->CompleteFight();
        }
    }

    TasksController& _tasks;
    ObjectsSpawner& _spawner;
    ITask* _currentTask = nullptr;
    std::vector<Ref<Unit>> _fighters;
};

class FightTaskCancellationHandler final : public IFightTaskCancellationHandler {
public:
    bool ShouldCancelTask(ITask&, ICombatUnit&) const override { return false; }
};

class PlayerFightController final : public IPlayerFightController {
public:
    bool IsInCombat() const override { return false; }
};

} // namespace

std::shared_ptr<FightController> FightControllerFactory::Create() const {
    return Make<FightController>(unitHandler ? unitHandler : Make<FightUnitHandler>(MinFighters),
                                 Make<PlayerFightController>(), Make<FightTaskService>(tasks, spawner),
                                 Make<FightTaskCancellationHandler>(), generationConfig);
}

} // namespace Prototypes::Needs::Scripts::TasksControllers::Fight
