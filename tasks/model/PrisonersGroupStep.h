/// A step that every prisoner of the task has to get through, while prisoners join and leave.
#pragma once

#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonTaskStep.h"

class PrisonersGroupStep : public PrisonTaskStep {
public:
    void StartStep() final;
    void AddPrisoner(Prisoner& prisoner) override;
    void RemovePrisoners(const std::vector<Ref<Prisoner>>& prisoners) final;

    /// Those who are not through yet.
    const std::vector<Ref<Prisoner>>& PendingPrisoners() const { return _prisoners; }

protected:
    PrisonersGroupStep(LocalizedString title, SubtaskType taskType, std::vector<Ref<Prisoner>> prisoners,
                       OffScreenTargetList offScreenTargets = {});

    /// He is through. A running step completes with the last one.
    void MarkServed(Prisoner& prisoner);

    /// Start listening for his part: at the step's start, or when he joins after it.
    virtual void Watch(Prisoner& prisoner) = 0;
    /// After everybody is watched.
    virtual void OnStarted() {}
    /// He is through or has left the task. Subscriptions whose source he is have ended.
    virtual void Forget(Prisoner& /*prisoner*/) {}
    virtual void OnStepCompleted() { Finish(); }
    /// Everybody has left the task, which is about to fail.
    virtual void OnDeserted() { _subscriptions.Clear(); }

private:
    bool TakeOffPending(Prisoner& prisoner);
    void EndIfNobodyIsPending();

    std::vector<Ref<Prisoner>> _prisoners;
    std::vector<Ref<Prisoner>> _servedPrisoners;
    bool _isRunning = false;
};
