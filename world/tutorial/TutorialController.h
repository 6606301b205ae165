/// Holds the chief's messages for the steps of the guided tutorial.
#pragma once

#include "platform/core/Callback.h"
#include "platform/core/NamedEnum.h"
#include "platform/scene/Component.h"

struct ChiefTutorialStepConfig;
struct PrisonDayConfig;

NAMED_ENUM(TutorialStep, YardFightIssue, HideWeapon, TasksTargeting, FollowIndicators, AcceptPrisonersStageStarted,
           WalkStage, CloseCellsStage, DayCompleted);

class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;
    // Returns before the step is over, so implementations keep the completion for later. The
    // second callback reports stages inside a step and may stay unused: the riot reports
    // HideWeapon only if combat is still active at the end.
    virtual void StartStep(Callback<> completion, Callback<TutorialStep> onStepChangedCallback) = 0;
};

class StartPrisonDayTutorialStep final : public Object {};

class TutorialController final : public Component {
public:
    const PrisonDayConfig* prisonDayConfig = nullptr;
    // The steps take their messages by reference, so a pointer must be set before it is
    // dereferenced for one.
    const ChiefTutorialStepConfig* yardFightIssueStep = nullptr;
    const ChiefTutorialStepConfig* hideWeaponStep = nullptr;
    const ChiefTutorialStepConfig* tasksTargetingStep = nullptr;
    const ChiefTutorialStepConfig* followIndicatorsStep = nullptr;
    const ChiefTutorialStepConfig* dayCompletedStep = nullptr;
};
