/*
 * Listens to a set of queues and to the task list, and on a change compares the prisoner being
 * served in a queue with the task at the head of the list. When that task lacks him but has
 * somebody else in the same queue, his own regular task is moved to the front. No result is kept
 * between checks, so each one works from the queues and tasks as they are.
 */
#include "tasks/controller/QueueTurnKeeper.h"

#include <algorithm>
#include <utility>

#include "platform/core/Lists.h"
#include "tasks/controller/TasksController.h"
#include "tasks/model/PrisonersTask.h"

void QueueTurnKeeper::Init(TasksController& tasksController, std::vector<QueueController*> queues) {
    _tasksController = &tasksController;
    _queues = std::move(queues);
    for (QueueController* queue : _queues) {
        queue->AddObserver(this);
        queue->OnPrisonerAdded += {this, &QueueTurnKeeper::OnTaskChanged};
    }
    tasksController.OnTaskCreated += {this, &QueueTurnKeeper::OnTaskChanged};
    tasksController.OnTaskCompleted += {this, &QueueTurnKeeper::OnTaskChanged};
    tasksController.OnTaskFailed += {this, &QueueTurnKeeper::OnTaskChanged};
    tasksController.OnTaskUpdated += {this, &QueueTurnKeeper::OnTaskChanged};
    // Heard also when this puts a task first, by which time that one is being served.
    tasksController.OnTaskStartedBehindOrder += {this, &QueueTurnKeeper::OnTaskChanged};
}

void QueueTurnKeeper::QueueControllerOnPrisonerReady(QueueController& queue, Prisoner&) {
    Check(queue);
}

void QueueTurnKeeper::OnTaskChanged() {
    for (const QueueController* queue : _queues) Check(*queue);
}

void QueueTurnKeeper::Check(const QueueController& queue) {
    const Prisoner* served = queue.ReadyPrisoner();
    const auto* head = dynamic_cast<const PrisonersTask*>(_tasksController->HeadTask());
    // A head task of another category, such as a fight, is never displaced from here.
    if (!served || !head || head->TaskCategory() != TaskCategory::Regular) return;
    const std::vector<Ref<Prisoner>> waiting = head->GetPrisoners();
    if (Contains(waiting, served)) return;
    const bool isWaitingInLine = std::ranges::any_of(
        waiting, [&](const Ref<Prisoner>& prisoner) { return prisoner && queue.GetQueueIndex(*prisoner) >= 0; });
    if (!isWaitingInLine) return;
    // The move raises OnTaskStartedBehindOrder, so OnTaskChanged runs again inside this call. By
    // then the head task includes the served prisoner, and the check of this queue stops at
    // Contains.
    if (PrisonTask* blocking = TaskOf(*served)) _tasksController->SetTaskAsFirstRegular(*blocking);
}

// A rehabilitation that has called him too is not what he is being served for.
PrisonTask* QueueTurnKeeper::TaskOf(const Prisoner& prisoner) const {
    for (const auto& task : _tasksController->ActiveTasks()) {
        const auto* prisoners = dynamic_cast<const PrisonersTask*>(task.get());
        if (prisoners && !task->HasEnded() && task->TaskCategory() == TaskCategory::Regular &&
            Contains(prisoners->GetPrisoners(), &prisoner))
            return task.get();
    }
    return nullptr;
}
