/// What rehabilitation asks of whoever runs the tasks.
#pragma once

#include "needs/contracts/ITask.h"
#include "needs/rehabilitation/IRehabilitationSource.h"
#include "needs/rehabilitation/IRehabilitationUnitProvider.h"

class IRehabilitationTaskGenerator {
public:
    virtual ~IRehabilitationTaskGenerator() = default;

    virtual std::shared_ptr<ITask> GenerateRehabilitationTask(const RehabilitationUnits& units,
                                                              IRehabilitationObject& object) = 0;
    /// The room has been opened: the task's units leave need generation.
    virtual void SetupRehabilitationTask(ITask& task) = 0;
    /// Those below the maximum score come back to it.
    virtual void CompleteRehabilitationTask(ITask& task) = 0;
};
