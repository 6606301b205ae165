/// Lists the rows of the needs, and makes those of the flows.
#pragma once

#include "devtools/bench/ObjectsSpawner.h"
#include "devtools/bench/TaskOrderController.h"
#include "needs/rehabilitation/IRehabilitationTaskGenerator.h"

class NeedsSystem;

namespace Prototypes::Needs::Scripts {

// Rows of needs arrive through an event and those of flows through Register or RegisterCombatTask,
// but they share one order and one completion event.
class TasksController final : public Object, public IRehabilitationTaskGenerator {
public:
    // Carries completed rows of different kinds, so a listener that waits for its own has to
    // compare addresses.
    Event<ITask&> OnTaskCompleted;

    void Init(NeedsSystem& needsSystem, ObjectsSpawner& spawner);

    std::shared_ptr<ITask> GenerateAcceptTask(const Units& units) {
        return Register(units, TaskCategory::Regular, "Accept");
    }
    std::shared_ptr<ITask> GenerateReleaseTask(const Units& units) {
        return Register(units, TaskCategory::Regular, "Release");
    }
    // Takes a row that the caller has already had made, while the Generate methods make their own.
    void RegisterCombatTask(ITask& task) { _order.RegisterCombatTask(task); }
    void SetAsFirstNonCombat(ITask& task) { _order.SetAsFirstNonCombat(task); }

    std::shared_ptr<ITask> GenerateRehabilitationTask(const RehabilitationUnits& units,
                                                      IRehabilitationObject& object) override;
    void SetupRehabilitationTask(ITask& task) override;
    void CompleteRehabilitationTask(ITask& task) override;

private:
    struct Lesson {
        // Plain pointers taken when the row is made; they must stay valid until the rehabilitation
        // completes.
        Units units;
        RehabilitationObject* object;
    };

    // The returned handle does not own the row, which belongs to the scene.
    std::shared_ptr<ITask> Register(const Units& units, TaskCategory category, const std::string& label);

    // This and the spawner are null until Init, which must run before rows are generated or set
    // up.
    NeedsSystem* _needsSystem = nullptr;
    ObjectsSpawner* _spawner = nullptr;
    TaskOrderController _order;
    /// Only looked up, never walked.
    std::map<const ITask*, Lesson> _lessons;
};

} // namespace Prototypes::Needs::Scripts
