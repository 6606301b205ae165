/// What a prisoner reports on his way to the toilet.
#pragma once

#include "characters/behavior/PrisonerBehaviorEvent.h"

struct PrisonerReceivedPaperEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

struct PrisonerCameToToilet : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

/// He lost the paper in a fight, and gives up.
struct PrisonerSkippedToiletEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};
