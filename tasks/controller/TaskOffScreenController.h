/// Lights the markers of the head task's current step, and no others but the door on the player's way to them. The
/// markers that the step claims from others carry the card's icon too, and the way leads to those of them that are lit.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "tasks/model/PrisonTask.h"
#include "tasks/model/PrisonTaskStep.h"

class SceneObject;
class TasksController;

class TaskOffScreenController final : public Object, public IPrisonTaskOffScreenTargetsObserver {
public:
    /// Seconds between two looks for the way, which goes on changing as the player walks and doors move.
    static constexpr float WayUpdateSeconds = 0.25f;

    /// `player` is whose way is shown.
    void Init(TasksController& tasksController, const SceneObject& player);

    /// The door marked on the way to the step's markers; none while one of them is in the player's room.
    OffScreenTarget* WayTarget() const { return _wayTarget; }
    /// The marker of the door through which the way from `from` to the nearest of `targets` goes next: its lock while
    /// it is shut, else its doorway's. None while one of them is in the same room, or none can be reached.
    static OffScreenTarget* WayTargetTowards(Vec3 from, const OffScreenTargetList& targets);

private:
    void PrisonTaskOffScreenTargetsChanged(PrisonTask& task, const OffScreenTargetList& previous,
                                           const OffScreenTargetList& current) override;
    void OnTaskCreated();
    void OnTaskStartedBehindOrder(PrisonTask& task);
    void OnTaskEnded(PrisonTask& task);
    void FollowHeadTask();
    void Light(OffScreenTargetList targets);
    /// Gives the card's icon to the markers that the current step claims now, and takes it from those it no longer
    /// claims.
    void Claim();
    void UpdateWay();
    /// Lights it with the card's icon, or puts it out.
    void Mark(OffScreenTarget& target, bool isLit);
    OffScreenTarget* FindWayTarget() const;
    Routine FollowPlayer();

    TasksController* _tasksController = nullptr;
    const SceneObject* _player = nullptr;
    Ref<PrisonTask> _currentTask;
    /// The step's own markers.
    OffScreenTargetList _taskTargets;
    Ref<OffScreenTarget> _wayTarget;
    /// What is lit now: the step's markers and the way's.
    OffScreenTargetList _litTargets;
    /// Those of others that carry the card's icon.
    OffScreenTargetList _claimedTargets;
};
