/// Turns the prisoners who have one kind of need into a task that is ready to start.
#pragma once

#include <memory>
#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "platform/core/Ref.h"

class PrisonersTask;
struct TaskGeneratorDeps;

class IPrisonerTaskBuilder {
public:
    using Prisoners = std::vector<Ref<Prisoner>>;
    using BuiltTask = std::shared_ptr<PrisonersTask>;

    virtual ~IPrisonerTaskBuilder() = default;

    /// `prisoners` is never empty. A task for one prisoner takes the first.
    virtual BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const = 0;
};
