#include "tasks/controller/TaskOffScreenController.h"

#include <utility>

#include "platform/core/Lists.h"
#include "platform/navigation/NavWorld.h"
#include "platform/scene/SceneObject.h"
#include "tasks/controller/TasksController.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/doors/Door.h"
#include "world/doors/DoorInTheWay.h"
#include "world/doors/Locker.h"

namespace {

/// The door whose lock `target` is, if it is one.
const Door* DoorOfLock(const OffScreenTarget& target) {
    for (const Door* door : DoorInTheWay::Doors()) {
        if (door->OffScreenTarget() == &target) return door;
    }
    return nullptr;
}

/// Where somebody stands who has got to `target`: a lock is worked from either side of its door.
std::vector<Vec3> PlacesOf(const OffScreenTarget& target) {
    if (const Door* door = DoorOfLock(target)) {
        const auto [front, back] = DoorInTheWay::SidesOf(*door);
        return {front, back};
    }
    return {target.Node().Position()};
}

} // namespace

void TaskOffScreenController::Init(TasksController& tasksController, const SceneObject& player) {
    _tasksController = &tasksController;
    _player = &player;
    tasksController.OnTaskCreated += {this, &TaskOffScreenController::OnTaskCreated};
    tasksController.OnCombatTaskCreated += {this, &TaskOffScreenController::FollowHeadTask};
    tasksController.OnTaskStartedBehindOrder += {this, &TaskOffScreenController::OnTaskStartedBehindOrder};
    tasksController.OnTaskCompleted += {this, &TaskOffScreenController::OnTaskEnded};
    tasksController.OnTaskFailed += {this, &TaskOffScreenController::OnTaskEnded};
    FollowPlayer();
}

void TaskOffScreenController::PrisonTaskOffScreenTargetsChanged(PrisonTask&, const OffScreenTargetList&,
                                                                const OffScreenTargetList& current) {
    Light(current);
}

void TaskOffScreenController::OnTaskCreated() {
    if (!_currentTask) FollowHeadTask();
}

void TaskOffScreenController::OnTaskStartedBehindOrder(PrisonTask& task) {
    if (&task == _tasksController->HeadTask()) FollowHeadTask();
}

void TaskOffScreenController::OnTaskEnded(PrisonTask& task) {
    if (&task == _currentTask) FollowHeadTask();
}

void TaskOffScreenController::FollowHeadTask() {
    if (_currentTask) _currentTask->RemoveOffScreenTargetsObserver(this);
    _currentTask = _tasksController->HeadTask();
    if (_currentTask) _currentTask->AddOffScreenTargetsObserver(this);
    Light(_currentTask ? _currentTask->OffScreenTargets() : OffScreenTargetList{});
}

void TaskOffScreenController::Light(OffScreenTargetList targets) {
    _taskTargets = std::move(targets);
    Claim();
    _wayTarget = FindWayTarget();
    OffScreenTargetList lit = _taskTargets;
    if (_wayTarget && !Contains(lit, _wayTarget)) lit.push_back(_wayTarget);
    for (const Ref<OffScreenTarget>& target : _litTargets) {
        if (target && !Contains(lit, target)) Mark(*target, false);
    }
    _litTargets = std::move(lit);
    for (const Ref<OffScreenTarget>& target : _litTargets) {
        if (target) Mark(*target, true);
    }
    // One that the last step lit and this one claims was put out above with its icon: it keeps the icon.
    for (const Ref<OffScreenTarget>& target : _claimedTargets) {
        if (target && !Contains(_litTargets, target)) target->SetCardIcon(_currentTask->Icon());
    }
}

void TaskOffScreenController::Claim() {
    OffScreenTargetList claimed = _currentTask ? _currentTask->CurrentStep().ClaimedTargets() : OffScreenTargetList{};
    std::erase_if(claimed,
                  [&](const Ref<OffScreenTarget>& target) { return !target || Contains(_taskTargets, target); });
    for (const Ref<OffScreenTarget>& target : _claimedTargets) {
        if (target && !Contains(claimed, target)) target->SetCardIcon(Sprite());
    }
    _claimedTargets = std::move(claimed);
    for (const Ref<OffScreenTarget>& target : _claimedTargets) target->SetCardIcon(_currentTask->Icon());
}

void TaskOffScreenController::UpdateWay() {
    const Ref<OffScreenTarget> wayTarget = FindWayTarget();
    if (wayTarget == _wayTarget) return;
    // The step's own markers stay as they are: only the way's changes.
    if (_wayTarget && !Contains(_taskTargets, _wayTarget)) {
        Mark(*_wayTarget, false);
        std::erase(_litTargets, _wayTarget);
    }
    _wayTarget = wayTarget;
    if (_wayTarget && !Contains(_litTargets, _wayTarget)) {
        _litTargets.push_back(_wayTarget);
        Mark(*_wayTarget, true);
    }
}

void TaskOffScreenController::Mark(OffScreenTarget& target, bool isLit) {
    // The icon first, so that the marker has it from its first frame.
    target.SetCardIcon(isLit && _currentTask ? _currentTask->Icon() : Sprite());
    target.SetVisible(isLit);
}

OffScreenTarget* TaskOffScreenController::FindWayTarget() const {
    if (!_player) return nullptr;
    // The search runs the path finder several times: while the player, the markers and the doors stay as they are,
    // which is most of the time that he is at work, its answer does too.
    const OffScreenTargetList targets = WayTargets();
    WayInputs inputs = GatherWayInputs(targets);
    if (_isLastWayKnown && inputs == _lastWayInputs && (_wasLastWayNone || _lastWayFound)) return _lastWayFound;
    OffScreenTarget* found = WayTargetTowards(_player->Position(), targets);
    _lastWayInputs = std::move(inputs);
    _lastWayFound = found;
    _wasLastWayNone = !found;
    _isLastWayKnown = true;
    return found;
}

OffScreenTargetList TaskOffScreenController::WayTargets() const {
    OffScreenTargetList targets = _taskTargets;
    for (const Ref<OffScreenTarget>& target : _claimedTargets) {
        if (target && target->IsVisible()) targets.push_back(target);
    }
    return targets;
}

TaskOffScreenController::WayInputs TaskOffScreenController::GatherWayInputs(const OffScreenTargetList& targets) const {
    WayInputs inputs;
    inputs.from = _player->Position();
    for (const Ref<OffScreenTarget>& target : targets) {
        if (!target) continue;
        for (const Vec3& place : PlacesOf(*target)) inputs.places.emplace_back(target.Get(), place);
    }
    inputs.navigationVersion = NavWorld::Get().Version();
    for (const Door* door : DoorInTheWay::Doors()) {
        const unsigned state = (door->Node().IsActive() ? 1u : 0u) | (door->IsOpen() ? 2u : 0u) |
                               (door->IsUnlocked() ? 4u : 0u) | (door->Locker().CanOpen() ? 8u : 0u);
        inputs.doors.emplace_back(state, door->Node().PoseVersion());
    }
    return inputs;
}

OffScreenTarget* TaskOffScreenController::WayTargetTowards(Vec3 from, const OffScreenTargetList& targets) {
    // The way leads to whichever marker is nearest to walk to; none is needed while one is in the player's room.
    Door* wayDoor = nullptr;
    float wayLength = 0;
    bool isThere = false;
    for (const Ref<OffScreenTarget>& target : targets) {
        if (!target || isThere) continue;
        for (const Vec3& place : PlacesOf(*target)) {
            const DoorInTheWay::Way way = DoorInTheWay::Towards(from, place);
            if (!way.isReachable) continue;
            if (!way.nextDoor) {
                isThere = true;
                break;
            }
            if (!wayDoor || way.length < wayLength) {
                wayDoor = way.nextDoor;
                wayLength = way.length;
            }
        }
    }
    if (isThere || !wayDoor) return nullptr;
    // A shut door is opened at its lock, which is what to go to; through an open one the way is marked in the doorway.
    return wayDoor->IsOpen() ? wayDoor->WayOffScreenTarget() : wayDoor->OffScreenTarget();
}

Routine TaskOffScreenController::FollowPlayer() {
    for (;;) {
        co_await Seconds(WayUpdateSeconds);
        UpdateWay();
    }
}
