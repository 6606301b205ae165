/// Spends a ticket on a rehabilitation for the prisoners who are next in the queue. One runs at a time.
#pragma once

#include "foundation/patterns/Observator.h"
#include "needs/contracts/ITask.h"
#include "needs/rehabilitation/IGenerationHandler.h"
#include "needs/rehabilitation/IRehabilitationSource.h"
#include "needs/rehabilitation/IRehabilitationUnitProvider.h"

class IRehabilitationDataProvider {
public:
    virtual ~IRehabilitationDataProvider() = default;

    /// A ticket is waiting.
    virtual bool CanGenerate() const = 0;
    /// The head of the queue.
    virtual std::vector<int> GetRehabilitationUnitsId(int count) const = 0;
    virtual void AddUnitsToRehabilitation() = 0;
    virtual int GetCurrentRehabilitationObjectId() const = 0;
    /// Every room that takes its turn, the current one first.
    virtual std::vector<int> GetRehabilitationObjectsId() const { return {GetCurrentRehabilitationObjectId()}; }
    virtual void OnRehabilitationCompleted(const std::vector<int>& unitsId) = 0;
};

class IRehabilitationTaskService {
public:
    Event<ITask&> OnTaskCompleted;
    /// For every task but the rehabilitation itself.
    Event<> OnAnyTaskCompleted;

    virtual ~IRehabilitationTaskService() = default;

    /// None when the room cannot take a rehabilitation now.
    virtual std::shared_ptr<ITask> GenerateRehabilitationTask(const RehabilitationUnits& units,
                                                              IRehabilitationObject& object) = 0;
};

class RehabilitationController final : public Object, public IRehabilitationSource {
public:
    /// The rooms, the handler and the unit provider must live as long as the scene.
    RehabilitationController(std::vector<IRehabilitationObject*> objects, IGenerationHandler& generationHandler,
                             IRehabilitationUnitProvider& unitProvider,
                             std::shared_ptr<IRehabilitationDataProvider> dataProvider,
                             std::shared_ptr<IRehabilitationTaskService> taskService);

    /// After the prisoners exist.
    void Init();
    void TryGenerate();
    /// Gives an owner to a helper that works through subscriptions alone.
    void Keep(std::shared_ptr<Object> helper) { _helpers.push_back(std::move(helper)); }

    void AddObserver(IRehabilitationObserver* observer) override { _observator.AddObserver(observer); }
    void RemoveObserver(IRehabilitationObserver* observer) override { _observator.RemoveObserver(observer); }
    IRehabilitationObject* GetObjectByPrisonerId(int prisonerId) const override;
    void NotifyMiniGameCompleteConfirmed() override;

private:
    IRehabilitationObject* FindObject(int id) const;
    void OnTaskCompleted(ITask& task);
    void ForgetTask();
    void OnAnyTaskCompleted();

    std::vector<IRehabilitationObject*> _objects;
    IGenerationHandler& _generationHandler;
    IRehabilitationUnitProvider& _unitProvider;
    std::shared_ptr<IRehabilitationDataProvider> _dataProvider;
    std::shared_ptr<IRehabilitationTaskService> _taskService;
    std::vector<std::shared_ptr<Object>> _helpers;
    std::shared_ptr<ITask> _task;
    RehabilitationTaskData _taskData;
    Observator<IRehabilitationObserver> _observator;
    /// Holds generation back until some other task completes.
    bool _skipNextGeneration = false;
};
