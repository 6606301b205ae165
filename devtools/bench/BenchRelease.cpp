/*
 * Builds the release flow's controller over the bench's units. Rehabilitated units are looked up
 * afresh from the spawner, one row at a time is made for them, and on completion they are sent off
 * through Unit::CompleteRelease.
 */
#include "devtools/bench/BenchFlows.h"
#include "needs/release/ReleaseController.h"
#include "platform/core/Make.h"

namespace Prototypes::Needs::Scripts::TasksControllers::Release {
namespace {

class ReleaseDataProvider final : public IReleaseDataProvider {
public:
    explicit ReleaseDataProvider(ObjectsSpawner& spawner) : _spawner(spawner) {}

    // Built from the same list the caller would get, so the two answers follow one rule.
    bool HasUnitsForRelease() const override { return !GetUnitsReadyForRelease().empty(); }

    std::vector<int> GetUnitsReadyForRelease() const override {
        std::vector<int> ids = _spawner.GetUnitsId();
        // Judges by rehabilitation alone. Units already walking out still qualify, and it is the
        // current task that keeps them from getting a second row.
        std::erase_if(ids, [this](int id) { return !_spawner.GetUnit(id)->IsRehabilitated(); });
        return ids;
    }

private:
    ObjectsSpawner& _spawner;
};

class ReleaseTaskService final : public Object, public IReleaseTaskService {
public:
    ReleaseTaskService(TasksController& tasks, ObjectsSpawner& spawner) : _tasks(tasks), _spawner(spawner) {
        tasks.OnTaskCompleted += {this, &ReleaseTaskService::OnRowCompleted};
    }

    std::shared_ptr<ITask> GenerateReleaseTask(const std::vector<int>& unitsId) override {
        const Units units = UnitsAmong(_spawner.GetUnits(unitsId));
        // Null means that a release is still open or that no unit was found; no row has been made
        // in either case.
        if (_currentTask || units.empty()) return nullptr;
        return _currentTask = _tasks.GenerateReleaseTask(units);
    }

    void SetTaskFirst(ITask& task) override { _tasks.SetAsFirstNonCombat(task); }

private:
    // The task stays current during the event, or the units that are walking out would be given another.
    void OnRowCompleted(ITask& task) {
        // The event comes for other flows' rows and for needs as well. Without a current task the
        // pointer is null and no row matches.
        if (&task != _currentTask.get()) return;
        OnTaskCompleted(task);
        _currentTask = nullptr;
    }

    TasksController& _tasks;
    ObjectsSpawner& _spawner;
    // The handle comes from Task::Handle and does not keep the row alive, so it must be dropped
    // once the row has ended.
    std::shared_ptr<ITask> _currentTask;
};

class ReleaseCompletionHandler final : public IReleaseCompletionHandler {
public:
    explicit ReleaseCompletionHandler(ObjectsSpawner& spawner) : _spawner(spawner) {}

    void OnReleaseCompleted(const std::vector<int>& releasedUnitsId) override {
        // Does not remove the units yet: each stays busy for a random while and then raises
        // OnReadyForRemoval.
        for (Unit* unit : UnitsAmong(_spawner.GetUnits(releasedUnitsId))) unit->CompleteRelease();
    }

private:
    ObjectsSpawner& _spawner;
};

} // namespace

std::shared_ptr<ReleaseController> ReleaseControllerFactory::Create(IRehabilitationSource& rehabilitationSource) const {
    return Make<ReleaseController>(Make<ReleaseDataProvider>(spawner), Make<ReleaseTaskService>(tasks, spawner),
                                   Make<ReleaseCompletionHandler>(spawner), rehabilitationSource);
}

} // namespace Prototypes::Needs::Scripts::TasksControllers::Release
