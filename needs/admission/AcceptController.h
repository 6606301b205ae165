/// Offers newcomers while a bed is free, and makes the admission task for those who were chosen.
#pragma once

#include "needs/contracts/IAcceptable.h"
#include "needs/contracts/ITask.h"

using Acceptables = std::vector<Ref<IAcceptable>>;

class IAcceptDataProvider {
public:
    virtual ~IAcceptDataProvider() = default;

    virtual bool CanAccept() const = 0;
    virtual int GetAvailableSlotsCount() const = 0;
    virtual Acceptables GenerateUnits(int count) = 0;
    virtual Acceptables GetWaitingForAcceptUnits() const = 0;
    virtual bool HasUnits() const = 0;
};

class IAcceptConfirmationService {
public:
    Event<const Acceptables&> OnConfirmed;

    virtual ~IAcceptConfirmationService() = default;

    /// The task that stands for the pending offer.
    virtual std::shared_ptr<ITask> RequestConfirmation(int maxSlots) = 0;
};

class IAcceptTaskService {
public:
    Event<ITask&> OnTaskCompleted;
    /// For the admission too, after `OnTaskCompleted`.
    Event<> OnAnyTaskCompleted;

    virtual ~IAcceptTaskService() = default;

    virtual std::shared_ptr<ITask> GenerateAcceptTask(const Acceptables& units) = 0;
    virtual void SetTaskFirst(ITask& task) = 0;
};

class IAcceptCompletionHandler {
public:
    virtual ~IAcceptCompletionHandler() = default;
    virtual void OnAcceptCompleted(const Acceptables& acceptedUnits) = 0;
};

class AcceptController final : public Object {
public:
    /// Those who already wait get their task at once.
    AcceptController(std::shared_ptr<IAcceptDataProvider> dataProvider,
                     std::shared_ptr<IAcceptConfirmationService> confirmationService,
                     std::shared_ptr<IAcceptTaskService> taskService,
                     std::shared_ptr<IAcceptCompletionHandler> completionHandler = nullptr);

private:
    void OnAnyTaskCompleted();
    void TryGenerateAccept();
    void GenerateTaskForUnits(const Acceptables& units);
    void OnAcceptTaskCompleted(ITask& task);
    void ForgetTask();

    std::shared_ptr<IAcceptDataProvider> _dataProvider;
    std::shared_ptr<IAcceptConfirmationService> _confirmationService;
    std::shared_ptr<IAcceptTaskService> _taskService;
    std::shared_ptr<IAcceptCompletionHandler> _completionHandler;
    /// First the offer's placeholder, then the real task.
    std::shared_ptr<ITask> _acceptTask;
    Acceptables _currentUnits;
    bool _skipNextTask = true;
};
