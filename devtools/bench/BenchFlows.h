/// The game's four flow controllers, each over services that know only the bench.
#pragma once

#include <memory>

#include "devtools/bench/BenchConfig.h"
#include "devtools/bench/BenchTasksController.h"

class AcceptController;
class FightController;
class RehabilitationController;
class ReleaseController;
struct FightTaskGenerationConfig;

namespace Prototypes::Needs::Scripts::TasksControllers {

namespace Fight {

// The services made by Create keep references to tasks and spawner, so both must outlive the
// controller.
struct FightControllerFactory {
    TasksController& tasks;
    ObjectsSpawner& spawner;
    const FightTaskGenerationConfig& generationConfig;
    /// A new one when left empty.
    std::shared_ptr<FightUnitHandler> unitHandler;

    std::shared_ptr<FightController> Create() const;
};

} // namespace Fight

namespace Rehabilitation {

struct RehabilitationControllerFactory {
    TasksController& tasks;
    ObjectsSpawner& spawner;
    std::vector<IRehabilitationObject*> objects;
    // Number of completed rows, of whatever kind, between two chances to rehabilitate. It becomes
    // the divisor of a modulo, so it must not be zero.
    int tasksToGenerateRehabilitation;

    // Units spawned before this call raise no creation event for the new services; they enter the
    // pool through AddUnitsToRehabilitation.
    std::shared_ptr<RehabilitationController> Create() const;
};

} // namespace Rehabilitation

namespace Accept {

struct AcceptControllerFactory {
    TasksController& tasks;
    ObjectsSpawner& spawner;
    NeedsSystem& needsSystem;
    const PrisonCapacity& capacity;
    Room& spawnRoom;
    Room& targetRoom;
    int maxUnitsPerAccept;

    std::shared_ptr<AcceptController> Create() const;
};

} // namespace Accept

namespace Release {

struct ReleaseControllerFactory {
    TasksController& tasks;
    ObjectsSpawner& spawner;

    // Each call makes a task service with its own current row, so two controllers from one factory
    // would not know of each other's releases.
    std::shared_ptr<ReleaseController> Create(IRehabilitationSource& rehabilitationSource) const;
};

} // namespace Release

} // namespace Prototypes::Needs::Scripts::TasksControllers
