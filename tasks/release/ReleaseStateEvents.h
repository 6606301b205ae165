/// What a prisoner reports on his way out of the prison.
#pragma once

#include "characters/behavior/PrisonerBehaviorEvent.h"

struct PrisonerReleaseStartedEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

struct PrisonerSignOutEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

namespace ReleaseStateEvents {

struct ReleaseAcceptedEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

struct PrisonerComeToRegistryEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

struct ReadyToChangeClothesEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

struct PrisonerClothesCollectedEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

struct PrisonerComeToExitEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

struct PrisonerReadyToDestroyEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

} // namespace ReleaseStateEvents
