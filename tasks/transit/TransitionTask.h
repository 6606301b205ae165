/// The player lets a group of prisoners through to another room.
#pragma once

#include <utility>
#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "needs/contracts/NeedsTypes.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/model/SteppedPrisonersTask.h"

struct TaskConfig;

// Adds to the stepped task only the need it serves, which is fixed at construction.
class TransitionTask final : public SteppedPrisonersTask {
public:
    // The group and the steps come in by value and are moved on, so a caller who moves them in
    // pays for no copy.
    TransitionTask(const TaskConfig& config, std::vector<Ref<Prisoner>> prisoners, PrisonTaskSteps steps,
                   NeedsTypes needType)
        : SteppedPrisonersTask(config, std::move(prisoners), std::move(steps), 1), _needType(needType) {}

    NeedsTypes NeedType() const { return _needType; }

private:
    NeedsTypes _needType;
};
