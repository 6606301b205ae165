/*
 * Slides in a list of resource counts and takes it away again after a delay. The counts are read
 * when `Show` is called and aren't refreshed while the panel stays up.
 */
#include "ui/rewards/GUIFactoryResourcesPanel.h"

#include "foundation/data/DataProvider.h"
#include "platform/canvas/Label.h"
#include "ui/animators/GUIFadeMaskMoveAnimator.h"

void FactoryResources::GUIResourceView::SetResources(int count) {
    label->SetNumber(count);
}

void GUIFactoryResourcesPanel::Init(DataProvider& dataProvider) {
    _dataProvider = dataProvider;
    panelAnimator->OnStart();
    panelAnimator->Hide();
}

void GUIFactoryResourcesPanel::Show() {
    if (_isVisible) return;
    for (FactoryResources::GUIResourceView* view : resources)
        view->SetResources(_dataProvider->GetResourceCount(view->factoryType));
    // `EachFrame` leaves the timer alone until the slide in has ended, so the player gets the full
    // `hideDelay` with the panel in place.
    _timer = hideDelay;
    panelAnimator->SetVisible(true, true, {this, [this] { _isVisible = true; }});
}

void GUIFactoryResourcesPanel::Hide() {
    if (std::exchange(_isVisible, false)) panelAnimator->HideAnimated();
}

void GUIFactoryResourcesPanel::EachFrame(float deltaTime) {
    if (!_isVisible) return;
    _timer -= deltaTime;
    if (_timer <= 0) Hide();
}
