/// A line of prisoners who are served one at a time.
#pragma once

#include "characters/behavior/PrisonerBehaviorController.h"
#include "foundation/patterns/Observator.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class Prisoner;
class QueueController;

class IQueueControllerObserver {
public:
    virtual ~IQueueControllerObserver() = default;
    virtual void QueueControllerOnPrisonerReady(QueueController& /*queue*/, Prisoner& /*prisoner*/) {}
    /// Only for the prisoner who was ready.
    virtual void QueueControllerOnPrisonerLeft(QueueController& /*queue*/, Prisoner& /*prisoner*/) {}
};

/// A prisoner who gets into a fight drops out of it.
class QueueController final : public Component,
                              public Observable<IQueueControllerObserver>,
                              public IPrisonerBaseBehaviorObserver {
public:
    /// Front of the line first.
    std::vector<SceneObject*> queuePositions;
    /// What the prisoner at the front faces.
    Required<SceneObject> lookingTarget{"lookingTarget"};

    /// After a prisoner has left the line.
    Event<> OnQueueUpdated;
    /// After a prisoner has joined the line.
    Event<> OnPrisonerAdded;

    SceneObject& LookingTarget() const { return *lookingTarget; }
    int PrisonersInQueue() const { return Count(_prisonersInQueue); }

    void AddPrisoner(Prisoner& prisoner);
    void RemovePrisoner(Prisoner& prisoner);
    /// The last slot for whoever is beyond it or not in the line.
    Vec3 GetQueuePosition(const Prisoner& prisoner) const;
    Prisoner* GetFirstPrisonerInQueue() const;
    /// The one being served at the front, or none.
    Prisoner* ReadyPrisoner() const { return _readyPrisoner; }
    /// -1 when absent.
    int GetQueueIndex(const Prisoner& prisoner) const;
    /// The slot at that index, or the last one. Null for a negative index.
    SceneObject* GetLookingTarget(int index) const;
    void SetPrisonerAsReady(Prisoner& prisoner);

    void PrisonerBehaviorControllerChangedBaseBehavior(PrisonerBehaviorController& controller) override;

private:
    std::vector<Ref<Prisoner>> _prisonersInQueue;
    Ref<Prisoner> _readyPrisoner;
};
