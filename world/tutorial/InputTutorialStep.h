/// The guided tutorial's welcome: the chief's message about a yard fight, then the hand hints.
#pragma once

#include "platform/routines/Routine.h"
#include "world/tutorial/TutorialController.h"

class GUIController;
class PlayerObjectsInteractor;

class InputTutorialStep final : public Object, public ITutorialStep {
public:
    /// Real seconds.
    float welcomeStepDelay = 1;

    InputTutorialStep(PlayerObjectsInteractor& interactor, GUIController& gui,
                      const ChiefTutorialStepConfig& yardFightIssueStep);

    void StartStep(Callback<> completion, Callback<TutorialStep> onStepChangedCallback) override;

private:
    Routine Welcome(Callback<TutorialStep> onStepChanged);
    void ShowHandHints();

    PlayerObjectsInteractor& _interactor;
    GUIController& _gui;
    const ChiefTutorialStepConfig& _yardFightIssueStep;
    Callback<> _completion;
};
