/// Follows a rehabilitation task from its creation, and says when it starts and ends.
#pragma once

#include "needs/contracts/ITask.h"
#include "needs/rehabilitation/IRehabilitationSource.h"

class IRehabilitationTaskHandler {
public:
    Event<ITask&> OnTaskStarted;
    Event<ITask&> OnTaskCompleted;

    virtual ~IRehabilitationTaskHandler() = default;
    virtual void OnTaskCreated(ITask& task, IRehabilitationObject& object) = 0;
};
