/// A task for a group of prisoners.
#pragma once

#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonTask.h"

class PrisonersTask : public PrisonTask {
public:
    virtual std::vector<Ref<Prisoner>> GetPrisoners() const = 0;

protected:
    using PrisonTask::PrisonTask;
};
