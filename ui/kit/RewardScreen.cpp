/*
 * Flies collectables one after another from the counter to the bar. Show sets both to their
 * starting values and schedules the launches; each launch takes one off the count, and each
 * arrival adds one to the bar. The arrival that fills the bar opens the popup.
 */
#include "ui/kit/RewardScreen.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Slider.h"
#include "platform/tweens/Tweens.h"

namespace Kit::UI::Screens {
namespace {

constexpr float FlightSeconds = 0.3f;
constexpr float SecondsBetweenFlights = 0.1f;

} // namespace

void RewardPopup::WhenEnabled() {
    button->OnClick += {this, &RewardPopup::OnButtonClicked};
}

void RewardPopup::WhenDisabled() {
    button->OnClick -= {this, &RewardPopup::OnButtonClicked};
}

void RewardScreen::WhenCreated() {
    doneButton->OnClick += {this, [this] { SetVisible(false); }};
    rewardPopup->onClick += {this, [this] { rewardPopup->Node().SetActive(false); }};
}

void RewardScreen::Show(int collectablesCount, int maxCollectablesCount, int currentSliderValue) {
    _collectablesCount = collectablesCount;
    countLabel->SetNumber(collectablesCount);
    slider->SetRange(0, maxCollectablesCount);
    slider->SetValue(currentSliderValue);
    SetVisible(true);
    // Only as many fly as the bar has room for: with 10 collectables and a bar at 17 of 20, three
    // fly and seven stay in the count.
    for (int i = 0; i < std::min(collectablesCount, maxCollectablesCount - currentSliderValue); ++i) {
        // Launches come at 0, 0.1, 0.2 seconds and so on, closer together than one flight lasts,
        // so several icons are in the air at once.
        Tweens::DelayedCall(i * SecondsBetweenFlights, {this, &RewardScreen::Launch});
    }
}

int RewardScreen::GetNewSliderValue() const {
    return slider->Value() >= slider->MaxValue() ? 0 : static_cast<int>(slider->Value());
}

void RewardScreen::SetVisible(bool isVisible) {
    canvasGroup->SetAlpha(isVisible ? 1 : 0);
    // Hiding only changes the alpha and leaves the object active, so touch blocking has to be
    // switched along with it.
    canvasGroup->SetBlocksTouches(isVisible);
}

void RewardScreen::Launch() {
    countLabel->SetNumber(--_collectablesCount);
    SceneObject& icon = collectablePrefab.Instantiate(&Node());
    icon.SetPosition(countIcon->WorldCenter());
    const auto arrive = [this, &icon] {
        icon.Destroy();
        OnArrived();
    };
    Tweens::Move(icon, slider->Rectangle().WorldCenter(), FlightSeconds).OnComplete({this, arrive});
}

void RewardScreen::OnArrived() {
    slider->SetValue(slider->Value() + 1);
    if (slider->Value() >= slider->MaxValue()) rewardPopup->Node().SetActive(true);
}

} // namespace Kit::UI::Screens
