/// A task for a group of prisoners.
#pragma once

#include <vector>

#include "platform/core/Ref.h"

class Prisoner;

class PrisonersTask : public PrisonTask {
public:
    virtual std::vector<Ref<Prisoner>> GetPrisoners() const = 0;

protected:
    using PrisonTask::PrisonTask;
};
