/*
 * Assembles an AcceptController for the bench out of four small adapters over the bench's spawner,
 * capacity, tasks and needs system. The provider counts free slots and creates units, the
 * confirmation service agrees at once, the task service turns the units into a task and relays
 * completions, and the completion handler admits the units to the needs system and the target
 * room.
 */
#include "devtools/bench/BenchFlows.h"
#include "needs/admission/AcceptController.h"
#include "needs/generation/NeedsSystem.h"
#include "platform/core/Make.h"

namespace Prototypes::Needs::Scripts::TasksControllers::Accept {
namespace {

class AcceptDataProvider final : public IAcceptDataProvider {
public:
    explicit AcceptDataProvider(const AcceptControllerFactory& bench) : _bench(bench) {}

    bool CanAccept() const override { return FreeSlots() > 0; }
    // The smaller of two limits: with five free slots and at most three units per accept it gives
    // 3, with two free slots it gives 2.
    int GetAvailableSlotsCount() const override { return std::min(FreeSlots(), _bench.maxUnitsPerAccept); }
    // Nobody waits beforehand, as units only come into being in GenerateUnits.
    Acceptables GetWaitingForAcceptUnits() const override { return {}; }
    bool HasUnits() const override { return !_bench.spawner.AllUnits().empty(); }

    Acceptables GenerateUnits(int count) override {
        return FacesOf<IAcceptable>(_bench.spawner.CreateUnits(count, _bench.spawnRoom, false));
    }

private:
    // Counts all of the spawner's units, so newcomers take up a slot as soon as they are created,
    // before they are accepted.
    int FreeSlots() const { return _bench.capacity.GetFreeSlots(Count(_bench.spawner.AllUnits())); }

    // A copy, so the provider doesn't depend on the factory object that made it staying alive.
    AcceptControllerFactory _bench;
};

/// Nobody is asked: the newcomers are there at once.
class AcceptConfirmationService final : public IAcceptConfirmationService {
public:
    explicit AcceptConfirmationService(IAcceptDataProvider& data) : _data(data) {}

    std::shared_ptr<ITask> RequestConfirmation(int maxSlots) override {
        // OnConfirmed fires before this method returns, so a listener has to be subscribed before
        // it asks. With everything done by then, there is no task to give back.
        OnConfirmed(_data.GenerateUnits(maxSlots));
        return nullptr;
    }

private:
    // Not owned. Create gives the same provider to the controller as well.
    IAcceptDataProvider& _data;
};

class AcceptTaskService final : public Object, public IAcceptTaskService {
public:
    explicit AcceptTaskService(TasksController& tasks) : _tasks(tasks) {
        tasks.OnTaskCompleted += {this, &AcceptTaskService::OnRowCompleted};
    }

    std::shared_ptr<ITask> GenerateAcceptTask(const Acceptables& units) override {
        return _tasks.GenerateAcceptTask(UnitsAmong(units));
    }
    void SetTaskFirst(ITask& task) override { _tasks.SetAsFirstNonCombat(task); }

private:
    // Passes on every completion the tasks controller reports, without checking that the task came
    // from GenerateAcceptTask.
    void OnRowCompleted(ITask& task) {
        OnTaskCompleted(task);
        OnAnyTaskCompleted();
    }

    TasksController& _tasks;
};

class AcceptCompletionHandler final : public IAcceptCompletionHandler {
public:
    AcceptCompletionHandler(NeedsSystem& needsSystem, Room& targetRoom)
        : _needsSystem(needsSystem), _targetRoom(targetRoom) {}

    void OnAcceptCompleted(const Acceptables& acceptedUnits) override {
        for (Unit* unit : UnitsAmong(acceptedUnits)) {
            _needsSystem.AddUnit(*unit);
            unit->SetAsAccepted(&_targetRoom);
        }
    }

private:
    NeedsSystem& _needsSystem;
    Room& _targetRoom;
};

} // namespace

std::shared_ptr<AcceptController> AcceptControllerFactory::Create() const {
    // Made first and kept in a variable because two parties need the same provider: the controller
    // shares it and the confirmation service refers to it.
    const auto data = Make<AcceptDataProvider>(*this);
    return Make<AcceptController>(data, Make<AcceptConfirmationService>(*data), Make<AcceptTaskService>(tasks),
                                  Make<AcceptCompletionHandler>(needsSystem, targetRoom));
}

} // namespace Prototypes::Needs::Scripts::TasksControllers::Accept
