/// What a prisoner's states tell the tasks that watch him. Events are passed by reference and never kept.
#pragma once

#include <utility>
#include <vector>

class IState;
class Prisoner;
enum class BodyPartType;

class IBehaviorEvent {
public:
    virtual ~IBehaviorEvent() = default;

    /// This event as a `T`, or null when it is of another kind.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
};

/// Where states send their events.
class IStateEventsHandler {
public:
    virtual ~IStateEventsHandler() = default;

    virtual void StateSentEvent(IState& sender, const IBehaviorEvent& event) = 0;
};

struct PrisonerBehaviorEvent : IBehaviorEvent {
    explicit PrisonerBehaviorEvent(Prisoner& sender) : prisoner(sender) {}

    Prisoner& prisoner;
};

struct PrisonerReadyToTransitEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

struct PrisonerCompletedReceivingClothesEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

struct PrisonerWaitingClothesChangedEvent : PrisonerBehaviorEvent {
    PrisonerWaitingClothesChangedEvent(Prisoner& sender, std::vector<BodyPartType> types)
        : PrisonerBehaviorEvent(sender), waitingTypes(std::move(types)) {}

    std::vector<BodyPartType> waitingTypes;
};

struct PrisonerReceivedTowelEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

struct PrisonerReceivedShampooEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

struct PrepareForDuelCompletedEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

namespace FollowStateEvents {

struct OnFollowStarted : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

struct OnFollowCompleted : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

} // namespace FollowStateEvents
