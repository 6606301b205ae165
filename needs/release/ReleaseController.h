/// Gathers the prisoners who have reached the maximum score into one release task at a time.
#pragma once

#include "needs/contracts/ITask.h"
#include "needs/rehabilitation/IRehabilitationSource.h"

class IReleaseDataProvider {
public:
    virtual ~IReleaseDataProvider() = default;

    virtual bool HasUnitsForRelease() const = 0;
    virtual std::vector<int> GetUnitsReadyForRelease() const = 0;
};

class IReleaseTaskService {
public:
    // The controller compares addresses, so this must carry the very object that
    // GenerateReleaseTask returned; other tasks are ignored.
    Event<ITask&> OnTaskCompleted;

    virtual ~IReleaseTaskService() = default;

    // May return null, and the controller then gives up the attempt until its next occasion.
    virtual std::shared_ptr<ITask> GenerateReleaseTask(const std::vector<int>& unitsId) = 0;
    virtual void SetTaskFirst(ITask& task) = 0;
};

class IReleaseCompletionHandler {
public:
    virtual ~IReleaseCompletionHandler() = default;
    // The list is the controller's own and is cleared right after the call, so an implementation
    // that needs the ids later must copy them.
    virtual void OnReleaseCompleted(const std::vector<int>& releasedUnitsId) = 0;
};

class ReleaseController final : public Object, public IRehabilitationObserver {
public:
    /// Tries a release at once.
    ReleaseController(std::shared_ptr<IReleaseDataProvider> dataProvider,
                      std::shared_ptr<IReleaseTaskService> taskService,
                      std::shared_ptr<IReleaseCompletionHandler> completionHandler,
                      IRehabilitationSource& rehabilitationSource);

    void OnRehabilitationTaskCompleted(IRehabilitationSource& source, const RehabilitationTaskData& taskData) override;

private:
    void TryGenerateRelease();
    void OnTaskCompleted(ITask& task);
    void ForgetTask();

    std::shared_ptr<IReleaseDataProvider> _dataProvider;
    std::shared_ptr<IReleaseTaskService> _taskService;
    std::shared_ptr<IReleaseCompletionHandler> _completionHandler;
    // Null while no release is pending, which is what lets a completed rehabilitation task start
    // one.
    std::shared_ptr<ITask> _releaseTask;
    // The ids for which the pending task was made, kept for the completion handler.
    std::vector<int> _currentUnitsId;
};
