/*
 * Runs the opening tutorial step as a chain of callbacks: a delayed message from the chief leads
 * to the hand hints, and the hand view receives the stored completion.
 */
#include "world/tutorial/InputTutorialStep.h"

#include "player/interaction/PlayerObjectsInteractor.h"
#include "ui/GUIController.h"
#include "ui/tutorial/GUIChiefTutorialView.h"
#include "ui/tutorial/GUIHandTutorialView.h"

InputTutorialStep::InputTutorialStep(PlayerObjectsInteractor& interactor, GUIController& gui,
                                     const ChiefTutorialStepConfig& yardFightIssueStep)
    : _interactor(interactor), _gui(gui), _yardFightIssueStep(yardFightIssueStep) {}

void InputTutorialStep::StartStep(Callback<> completion, Callback<TutorialStep> onStepChangedCallback) {
    _completion = std::move(completion);
    _interactor.OnFight();
    Welcome(std::move(onStepChangedCallback));
}

// Takes the callback by value, so that the routine's own frame holds it during the wait, after
// StartStep has returned.
Routine InputTutorialStep::Welcome(Callback<TutorialStep> onStepChanged) {
    co_await RealSeconds(welcomeStepDelay);
    _gui.chiefTutorialView->ShowChiefTutorialStepConfig(_yardFightIssueStep, {this, &InputTutorialStep::ShowHandHints});
    onStepChanged(TutorialStep::YardFightIssue);
}

void InputTutorialStep::ShowHandHints() {
    _gui.handTutorial->ShowMoveAndCameraRotateTutorial(_completion);
}
