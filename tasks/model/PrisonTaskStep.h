/// One step of a task: it listens to the world and reports one status.
#pragma once

#include <memory>
#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "foundation/patterns/Observator.h"
#include "platform/core/NamedEnum.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/text/LocalizedString.h"
#include "tasks/model/Subscriptions.h"

class Cell;
class Door;
class OffScreenTarget;
class PickableObject;
class PrisonTaskStep;

NAMED_ENUM(PrisonersTaskStepStatus, InProgress, Completed, Cancelled, Failed);
enum class SubtaskType { Interact, Take };

/// Entries may be empty.
using OffScreenTargetList = std::vector<Ref<OffScreenTarget>>;

class IPrisonTaskStepObserver {
public:
    virtual ~IPrisonTaskStepObserver() = default;

    virtual void PrisonersTaskStepStatusChanged(PrisonTaskStep& /*step*/, PrisonersTaskStepStatus /*status*/) {}
    virtual void PrisonersTaskStepOffScreenTargetsChanged(PrisonTaskStep& /*step*/,
                                                          const OffScreenTargetList& /*previous*/,
                                                          const OffScreenTargetList& /*current*/) {}
};

class PrisonTaskStep : public Object, public Observable<IPrisonTaskStepObserver> {
public:
    PrisonTaskStep(LocalizedString title, SubtaskType taskType, OffScreenTargetList offScreenTargets = {});
    /// Stores a list of one, even for no target.
    PrisonTaskStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* offScreenTarget);

    const LocalizedString& Title() const { return _title; }
    SubtaskType TaskType() const { return _taskType; }
    PrisonersTaskStepStatus Status() const { return _status; }
    /// The markers to show while this step is current.
    const OffScreenTargetList& OffScreenTargets() const { return _offScreenTargets; }
    /// Markers that others light over what this step asks the player to see to, which carry the card's icon while it
    /// is current, like its own. Whether they are lit stays for those others to say. A change is told as one of
    /// `OffScreenTargets`.
    virtual OffScreenTargetList ClaimedTargets() const { return {}; }

    virtual void StartStep() {}
    virtual bool IsObjectRequired(const PickableObject& /*object*/) const { return false; }
    virtual void RemovePrisoners(const std::vector<Ref<Prisoner>>& /*prisoners*/) {}
    virtual void AddPrisoner(Prisoner& /*prisoner*/) {}

    /// Tells the observers only of a change.
    void SetStatus(PrisonersTaskStepStatus status);
    void ResetStepStatus() { SetStatus(PrisonersTaskStepStatus::InProgress); }
    void SetOffscreenTarget(OffScreenTarget* target);
    void SetOffscreenTargets(OffScreenTargetList targets);

protected:
    /// Stops listening, then reports.
    void Finish(PrisonersTaskStepStatus status = PrisonersTaskStepStatus::Completed);
    /// The marker is on the door, or on the cell's lever, only while it is closed.
    void MarkIfClosed(Door& door);
    void MarkIfClosed(Cell& cell);
    /// The marker is on the one who waits for what the player carries.
    void MarkReceiver(Prisoner& prisoner);

    Subscriptions _subscriptions;

private:
    LocalizedString _title;
    SubtaskType _taskType;
    OffScreenTargetList _offScreenTargets;
    PrisonersTaskStepStatus _status = PrisonersTaskStepStatus::InProgress;
};

using PrisonTaskSteps = std::vector<std::shared_ptr<PrisonTaskStep>>;
