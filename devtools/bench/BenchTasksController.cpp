/*
 * Puts the rows of needs and flows into one order and passes their completion on. For a
 * rehabilitation it also remembers who takes part and where, from the making of the row until its
 * completion.
 */
#include "devtools/bench/BenchTasksController.h"

#include "needs/generation/NeedsSystem.h"

namespace Prototypes::Needs::Scripts {

void TasksController::Init(NeedsSystem& needsSystem, ObjectsSpawner& spawner) {
    _needsSystem = &needsSystem;
    _spawner = &spawner;
    needsSystem.OnTaskCreated += {&_order, &TaskOrderController::RegisterTask};
    _order.OnTaskCompleted += {this, [this](ITask& task) { OnTaskCompleted(task); }};
}

std::shared_ptr<ITask> TasksController::GenerateRehabilitationTask(const RehabilitationUnits& units,
                                                                   IRehabilitationObject& object) {
    // The reference cast throws std::bad_cast for an object that is not the bench's own type.
    const Lesson lesson{UnitsAmong(units), &dynamic_cast<RehabilitationObject&>(object)};
    auto task = Register(lesson.units, TaskCategory::Rehabilitation, "Rehabilitation");
    // Must be recorded before the setup or completion of this row, as both use at(), which throws
    // for an unknown row.
    _lessons[task.get()] = lesson;
    return task;
}

void TasksController::SetupRehabilitationTask(ITask& task) {
    const Lesson& lesson = _lessons.at(&task);
    for (Unit* unit : lesson.units) {
        // Out of the needs system for the whole rehabilitation; CompleteRehabilitationTask returns
        // those who need more points.
        _needsSystem->RemoveUnit(*unit);
        unit->SetInRehabilitation(*lesson.object);
    }
}

void TasksController::CompleteRehabilitationTask(ITask& task) {
    for (Unit* unit : _lessons.at(&task).units) {
        if (unit->IsRehabilitated()) {
            unit->SetAsWaitingForRelease();
        } else {
            _needsSystem->AddUnit(*unit);
            unit->CompleteRehabilitation();
        }
    }
    // Erased last, because the loop walks the units stored in this entry.
    _lessons.erase(&task);
}

std::shared_ptr<ITask> TasksController::Register(const Units& units, TaskCategory category, const std::string& label) {
    Task& row = _spawner->CreateAdditionalTask(units, category, label);
    _order.RegisterTask(row);
    return row.Handle();
}

} // namespace Prototypes::Needs::Scripts
