/// The ordered list of active tasks. The display shows its head.
#pragma once

#include <memory>
#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "needs/bindings/PrisonTaskFactory.h"
#include "needs/rehabilitation/IRehabilitationTaskGenerator.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "tasks/builders/TaskGeneratorDeps.h"
#include "tasks/controller/ProgressSaver.h"
#include "tasks/controller/QueueTurnKeeper.h"
#include "tasks/controller/TaskOffScreenController.h"
#include "tasks/controller/TaskPanelController.h"
#include "tasks/model/PrisonTask.h"
#include "world/population/PrisonersGenerator.h"

class IRehabilitationObject;
class IRehabilitationUnit;
class ITask;
class MovementTracker;
class NeedsSystem;
class PrisonRoomObjectProvider;
class PrisonersTask;

class TasksController final : public Object,
                              public IPrisonTaskObserver,
                              public IPrisonersGeneratorObserver,
                              public IRehabilitationTaskGenerator {
public:
    TasksController();
    ~TasksController() override;

    Event<PrisonTask&> OnTaskCreated;
    Event<PrisonTask&> OnCombatTaskCreated;
    /// A task has been moved forward in the list.
    Event<PrisonTask&> OnTaskStartedBehindOrder;
    Event<PrisonTask&> OnTaskCompleted;
    Event<PrisonTask&> OnTaskFailed;
    /// A task has gone on, or back, to another step.
    Event<PrisonTask&> OnTaskUpdated;

    void Init(const TaskGeneratorDeps& deps, MovementTracker& playerMovementTracker, NeedsSystem& needsSystem);
    /// Starts the day. Needs arise once everybody has been let out of the cells.
    void StartGenerating();

    const std::vector<std::shared_ptr<PrisonTask>>& ActiveTasks() const { return _activeTasks; }
    /// Null when there is no task.
    PrisonTask* HeadTask() const { return _activeTasks.empty() ? nullptr : _activeTasks.front().get(); }
    PrisonTaskFactory& TaskFactory() const { return *_taskFactory; }

    /// Appends the task and starts it, which may also end it.
    void RegisterTask(std::shared_ptr<PrisonersTask> task);
    /// Puts a fight at the head and starts it.
    void SetCombatTask(std::shared_ptr<PrisonTask> task);
    void SetTaskAsFirstRegular(PrisonTask& task);

    // These return the task, already started, or none.
    std::shared_ptr<PrisonersTask> GenerateReleaseTask(const std::vector<Ref<Prisoner>>& prisoners);
    std::shared_ptr<PrisonersTask> GenerateAcceptTask(const std::vector<Ref<Prisoner>>& prisoners);
    std::shared_ptr<ITask> GenerateRehabilitationTask(const std::vector<Ref<IRehabilitationUnit>>& units,
                                                      IRehabilitationObject& object) override;

    void SetupRehabilitationTask(ITask& task) override;
    void CompleteRehabilitationTask(ITask& task) override;

private:
    void PrisonTaskStepChanged(PrisonTask& task) override;
    void PrisonTaskCompleted(PrisonTask& task) override;
    void PrisonTaskFailed(PrisonTask& task) override;
    void PrisonersGeneratorAddedNewPrisoner(PrisonersGenerator& generator, Prisoner& prisoner) override;
    void PrisonersGeneratorReleasedPrisoner(PrisonersGenerator& generator, Prisoner& prisoner) override;

    void OnNeedsTaskCreated(ITask& task);
    void Retire(PrisonTask& task, const Event<PrisonTask&>& announcement);

    TaskPanelController _taskPanelController;
    ProgressSaver _progressSaver;
    TaskOffScreenController _taskOffScreenController;
    QueueTurnKeeper _queueTurnKeeper;
    std::vector<std::shared_ptr<PrisonTask>> _activeTasks;
    TaskGeneratorDeps _deps;
    std::unique_ptr<PrisonTaskFactory> _taskFactory;
    std::unique_ptr<PrisonRoomObjectProvider> _roomObjectProvider;
    NeedsSystem* _needsSystem = nullptr;
    Ref<PrisonTask> _leftCellsTask;
};
