/*
 * Decides when a rehabilitation may be generated, who can be drawn for it and how many points it
 * yields. Completed rows are counted, and a full interval raises a flag that stays up until a
 * rehabilitation completes. Participants come from a pool of unit ids, which accepted units join
 * and which they leave once rehabilitated or on their way to release. The task service ties a new
 * row to the tasks controller, which moves the units in at the start and sends them on at the end.
 */
#include "devtools/bench/BenchFlows.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "needs/rehabilitation/IRehabilitationTaskHandler.h"
#include "needs/rehabilitation/RehabilitationController.h"
#include "platform/core/Make.h"

namespace Prototypes::Needs::Scripts::TasksControllers::Rehabilitation {
namespace {

constexpr int MinPoints = 4;
constexpr int MaxPoints = 15;

class GenerationHandler final : public Object, public IGenerationHandler {
public:
    GenerationHandler(TasksController& tasks, int interval) : _interval(interval) {
        tasks.OnTaskCompleted += {this, &GenerationHandler::CountTask};
    }

private:
    void CountTask() {
        // With an interval of 8 the count runs 1 to 7, and the eighth row wraps it to 0 and fires.
        _count = (_count + 1) % _interval;
        if (_count == 0) OnCanGenerate();
    }

    int _interval;
    int _count = 0;
};

class RehabilitationDataProvider final : public Object, public IRehabilitationDataProvider {
public:
    RehabilitationDataProvider(ObjectsSpawner& spawner, IGenerationHandler& generationHandler) : _spawner(spawner) {
        // A flag and not a counter: intervals that pass while it is already up do not add further
        // rehabilitations.
        generationHandler.OnCanGenerate += {this, [this] { _canGenerate = true; }};
        spawner.OnUnitReleaseStarted += {this, [this](Unit& unit) { RemoveFirst(_pool, unit.ID()); }};
    }

    void AddUnit(IAcceptable& unit) {
        // A unit can arrive both by acceptance and through AddUnitsToRehabilitation. Keeping ids
        // unique means that one RemoveFirst takes it out of the pool for good.
        if (!Contains(_pool, unit.ID())) _pool.push_back(unit.ID());
    }

    bool CanGenerate() const override { return _canGenerate; }
    int GetCurrentRehabilitationObjectId() const override { return 0; }

    std::vector<int> GetRehabilitationUnitsId(int count) const override {
        return EnumerableExtensions::RandomUniqueObjectsList(_pool, count);
    }

    void AddUnitsToRehabilitation() override {
        for (Unit* unit : _spawner.AllUnits()) {
            if (!unit->IsRehabilitated()) AddUnit(*unit);
        }
    }

    void OnRehabilitationCompleted(const std::vector<int>& unitsId) override {
        _canGenerate = false;
        Units units = UnitsAmong(_spawner.GetUnits(unitsId));
        // Deals the points singly, from the last unit to the first, in rounds. With 7 points and 3
        // units that stay below the limit, the last gets 3 and the others 2.
        for (int points = GetRehabPoints(); points > 0 && !units.empty();) {
            // Going backwards keeps the lower indexes valid when a unit is erased. The loop's step
            // also runs after continue, so each point given is paid for.
            for (int i = Count(units) - 1; i >= 0 && points > 0; --i, --points) {
                units[i]->AddRehabilitationPoints(1);
                if (!units[i]->IsRehabilitated()) continue;
                // A unit that is done leaves the pool and this round, and the remaining points go
                // to the others.
                RemoveFirst(_pool, units[i]->ID());
                units.erase(units.begin() + i);
            }
        }
    }

private:
    static int GetRehabPoints() { return Random::Range(MinPoints, MaxPoints + 1); }

    ObjectsSpawner& _spawner;
    std::vector<int> _pool;
    bool _canGenerate = false;
};

class NewUnitHandler final : public Object {
public:
    NewUnitHandler(ObjectsSpawner& spawner, RehabilitationDataProvider& data) : _data(data) {
        spawner.OnUnitCreated += {this, &NewUnitHandler::OnUnitCreated};
    }

private:
    void OnUnitCreated(Unit& unit) {
        // A unit that is created already accepted may raise no OnAccepted later, so it joins at
        // once; the others join when they are accepted.
        if (unit.IsAccepted()) {
            _data.AddUnit(unit);
        } else {
            unit.OnAccepted += {&_data, &RehabilitationDataProvider::AddUnit};
        }
    }

    RehabilitationDataProvider& _data;
};

/// There is no door to open, so a rehabilitation starts at once.
class RehabilitationTaskHandler final : public Object, public IRehabilitationTaskHandler {
public:
    void OnTaskCreated(ITask& task, IRehabilitationObject&) override {
        // Subscribed before the start is announced, so that even a completion during the start
        // would be heard.
        task.OnCompleted += {this, [this, &task] { OnTaskCompleted(task); }};
        OnTaskStarted(task);
    }
};

class RehabilitationTaskService final : public Object, public IRehabilitationTaskService {
public:
    explicit RehabilitationTaskService(TasksController& tasks) : _tasks(tasks) {
        _handler.OnTaskStarted += {this, &RehabilitationTaskService::OnStarted};
        _handler.OnTaskCompleted += {this, &RehabilitationTaskService::OnEnded};
        // Lets a rehabilitation that found nobody in the pool be tried again.
        tasks.OnTaskCompleted += {this, [this] { OnAnyTaskCompleted(); }};
    }

    std::shared_ptr<ITask> GenerateRehabilitationTask(const RehabilitationUnits& units,
                                                      IRehabilitationObject& object) override {
        auto task = _tasks.GenerateRehabilitationTask(units, object);
        // This runs OnStarted before it returns, and that looks up the units recorded by
        // GenerateRehabilitationTask, so the row has to be generated first.
        _handler.OnTaskCreated(*task, object);
        return task;
    }

private:
    void OnStarted(ITask& task) {
        _tasks.SetAsFirstNonCombat(task);
        _tasks.SetupRehabilitationTask(task);
    }

    void OnEnded(ITask& task) {
        // The next call sorts the units by whether they are rehabilitated, so points must be dealt
        // out during this event to count.
        OnTaskCompleted(task);
        _tasks.CompleteRehabilitationTask(task);
        OnAnyTaskCompleted();
    }

    TasksController& _tasks;
    RehabilitationTaskHandler _handler;
};

} // namespace

std::shared_ptr<RehabilitationController> RehabilitationControllerFactory::Create() const {
    const auto generation = Make<GenerationHandler>(tasks, tasksToGenerateRehabilitation);
    const auto data = Make<RehabilitationDataProvider>(spawner, *generation);
    auto controller =
        Make<RehabilitationController>(objects, *generation, spawner, data, Make<RehabilitationTaskService>(tasks));
    // The controller receives the generation handler as a plain reference and the new unit handler
    // not at all, so both are handed over here to stay alive with it.
    controller->Keep(generation);
    controller->Keep(Make<NewUnitHandler>(spawner, *data));
    return controller;
}

} // namespace Prototypes::Needs::Scripts::TasksControllers::Rehabilitation
