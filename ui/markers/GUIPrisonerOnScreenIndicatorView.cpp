/*
 * Switches a prisoner's marker between its interaction part and its combat part. One combat flag
 * decides which is on, and UpdateContainersState puts it into effect, so whatever changes the flag
 * has to call that afterwards. While the combat part is on, the health bar's height follows the
 * distance to the camera.
 */
#include "ui/markers/GUIPrisonerOnScreenIndicatorView.h"

#include "platform/canvas/Slider.h"

void GUIPrisonerOnScreenIndicatorView::Init() {
    exclMarkContent->SetActive(false);
    interactionContent->SetActive(false);
    combatContent->SetActive(false);
}

void GUIPrisonerOnScreenIndicatorView::SetTask() {
    SetCurrentView(exclMarkContent);
    UpdateContainersState();
}

void GUIPrisonerOnScreenIndicatorView::SetIsInCombat(bool isInCombat) {
    _isInCombat = isInCombat;
    UpdateContainersState();
}

void GUIPrisonerOnScreenIndicatorView::SetHealthRatio(float ratio) {
    healthProgressSlider->SetValue(ratio);
}

void GUIPrisonerOnScreenIndicatorView::ShowTaskIcon() {
    // The flag has to fall first, since SetTask sets the containers by it.
    _isInCombat = false;
    SetTask();
}

void GUIPrisonerOnScreenIndicatorView::SetCurrentView(const SceneObject* view) {
    exclMarkContent->SetActive(view == exclMarkContent);
}

void GUIPrisonerOnScreenIndicatorView::UpdateContainersState() {
    interactionContent->SetActive(!_isInCombat);
    combatContent->SetActive(_isInCombat);
    // Distances that came while the combat part was off did not move the bar, so it catches up
    // here.
    UpdateHealthBarPosition();
}

void GUIPrisonerOnScreenIndicatorView::UpdateHealthBarPosition() {
    const float farness =
        Math::InverseLerp(healthSliderMinTriggerDistance, healthSliderMaxTriggerDistance, DistanceToCamera());
    RectTransform& bar = healthProgressSlider->Rectangle();
    bar.SetAnchoredPosition(
        {bar.AnchoredPosition().x, Math::Lerp(healthSliderMinYPosition, healthSliderMaxYPosition, farness)});
}

void GUIPrisonerOnScreenIndicatorView::OnDistanceToCameraUpdated() {
    if (combatContent->IsActiveSelf()) UpdateHealthBarPosition();
}
