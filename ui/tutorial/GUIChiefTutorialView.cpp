/*
 * Leads the player through the texts of one tutorial step. The view slides in, types the first
 * text and then moves on by taps, until a tap on the last text slides it out and calls the caller
 * back. Taps count only in the `Shown` state, so neither clip can be interrupted by one.
 */
#include "ui/tutorial/GUIChiefTutorialView.h"

#include "foundation/config/prison/ChiefTutorialStepConfig.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Label.h"
#include "platform/core/Lists.h"
#include "ui/tutorial/AnimatedTextReveal.h"

void GUIChiefTutorialViewAnimator::WhenCreated() {
    animator->Listen("ShowAnimationTrigger", {this, &GUIChiefTutorialViewAnimator::ShowAnimationTrigger});
    animator->Listen("HideAnimationTrigger", {this, &GUIChiefTutorialViewAnimator::HideAnimationTrigger});
}

void GUIChiefTutorialViewAnimator::PlayShow(Callback<> onComplete) {
    _onShowComplete = std::move(onComplete);
    animator->SetTrigger("Show");
}

void GUIChiefTutorialViewAnimator::PlayHide(Callback<> onComplete) {
    _onHideComplete = std::move(onComplete);
    animator->SetTrigger("Hide");
}

void GUIChiefTutorialView::ShowChiefTutorialStepConfig(const ChiefTutorialStepConfig& stepConfig,
                                                       Callback<> completed) {
    // Kept by address and read at each new text, so the config must stay alive until the view is
    // hidden.
    _stepConfig = &stepConfig;
    _completed = std::move(completed);
    _currentTextIndex = 0;
    Node().SetActive(true);
    // Emptied so that the previous step's text does not show during the clip.
    stepText->SetText("");
    _animationState = State::Showing;
    tapToContinueView->SetActive(false);
    // Paired with the removal in `Hide`; without that, each further step would subscribe again.
    stepTypingTextReveal->OnAnimatingCompleted += {this, &GUIChiefTutorialView::UpdateTapToContinue};
    chiefViewAnimator->PlayShow({this, &GUIChiefTutorialView::OnShown});
}

void GUIChiefTutorialView::OnShown() {
    // A step without texts types nothing, but still becomes `Shown`. `IsAtLastText` is then true,
    // as 1 >= 0, so the first tap hides the view.
    if (!_stepConfig->stepTexts.empty()) ShowCurrentText();
    _animationState = State::Shown;
}

void GUIChiefTutorialView::ShowCurrentText() {
    stepText->SetText(_stepConfig->stepTexts[_currentTextIndex]);
    stepTypingTextReveal->StartAnimating();
}

bool GUIChiefTutorialView::IsAtLastText() const {
    return _currentTextIndex + 1 >= Count(_stepConfig->stepTexts);
}

void GUIChiefTutorialView::UpdateTapToContinue() {
    // The hint appears only under the last text. With three texts that is index 2; the earlier
    // ones advance by a tap without it.
    tapToContinueView->SetActive(IsAtLastText());
}

void GUIChiefTutorialView::OnBackgroundTapped() {
    if (_animationState != State::Shown) return;
    // The first tap during typing only completes the text; another is needed to go on.
    if (stepTypingTextReveal->IsAnimating()) {
        stepTypingTextReveal->StopAnimating();
        // A stopped reveal does not raise its event, so the hint has to be updated by hand.
        UpdateTapToContinue();
    } else if (IsAtLastText()) {
        Hide();
    } else {
        ++_currentTextIndex;
        ShowCurrentText();
    }
}

void GUIChiefTutorialView::Hide() {
    _animationState = State::Hiding;
    stepTypingTextReveal->StopAnimating();
    stepTypingTextReveal->OnAnimatingCompleted -= {this, &GUIChiefTutorialView::UpdateTapToContinue};
    chiefViewAnimator->PlayHide({this, &GUIChiefTutorialView::OnHidden});
}

void GUIChiefTutorialView::OnHidden() {
    Node().SetActive(false);
    _animationState = State::Hidden;
    // Called last, so the caller finds the view inactive and `Hidden`.
    _completed();
}
