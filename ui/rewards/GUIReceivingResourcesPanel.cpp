/*
 * Holds back reward flights until the panel's slide has ended, then sends each to the row of its
 * resource. Rows count up as icons land, and the panel slides out when no flight is left
 * unfinished. Rows are switched on by a reward and off again after the slide out, so the panel
 * shows just the resources received.
 */
#include "ui/rewards/GUIReceivingResourcesPanel.h"

#include <algorithm>

#include "foundation/data/DataProvider.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/canvas/Label.h"
#include "ui/animators/GUIFadeMaskMoveAnimator.h"
#include "ui/animators/GUIPunchAnimator.h"
#include "ui/rewards/GUIPlayerResourceAnimator.h"

void GUIFactoryResource::Init(GameObjectPool& pool) {
    playerResourceAnimator->Init(*resourceIconTransform, pool);
}

void GUIFactoryResource::SetResources(int count) {
    _count = count;
    label->SetNumber(count);
}

void GUIFactoryResource::ShowAcceptReward(Vec3 origin, int count, PlayerResourceAnimationParameters parameters,
                                          Callback<> onAllComplete) {
    playerResourceAnimator->Animate(origin, count, parameters, {this, &GUIFactoryResource::OnAnyParticleReceived},
                                    onAllComplete);
}

// Adds to the row's own count, which the panel loads from the data provider in `Init`.
void GUIFactoryResource::OnAnyParticleReceived(int amount) {
    coinAudioSource->Play();
    punchAnimator->Play();
    SetResources(_count + amount);
}

void GUIReceivingResourcesPanel::Init(GameObjectPool& pool, DataProvider& dataProvider) {
    panelAnimator->OnStart();
    panelAnimator->Hide();
    panelAnimator->OnStateChanged += {this, &GUIReceivingResourcesPanel::OnSlideEnded};
    for (GUIFactoryResource* resource : resources) {
        resource->Init(pool);
        resource->SetResources(dataProvider.GetResourceCount(resource->factoryType));
    }
}

void GUIReceivingResourcesPanel::AcceptReward(FactoryType factoryType, const RectTransform& container, int count,
                                              PlayerResourceAnimationParameters parameters, Callback<> onComplete) {
    // A type without a row gives the index past the end, and `at` then throws instead of reading
    // beyond the vector.
    GUIFactoryResource* row =
        resources.at(std::ranges::find(resources, factoryType, &GUIFactoryResource::factoryType) - resources.begin());
    row->Node().SetActive(true);
    _isVisible = true;
    // Counted when requested, not at launch, so an earlier flight that ends can't close the panel
    // on one still waiting.
    ++_unfinishedFlights;

    const auto land = [this, onComplete] {
        // Runs before the count drops: if it asks for another reward, the count stays above zero
        // and the panel stays open.
        onComplete();
        if (--_unfinishedFlights == 0) Hide();
    };
    const auto fly = [=, this, origin = container.WorldCenter()] {
        row->ShowAcceptReward(origin, count, parameters, {this, land});
    };
    _waitingFlights.push_back({this, fly});
    panelAnimator->ShowAnimated();
}

void GUIReceivingResourcesPanel::Hide() {
    if (std::exchange(_isVisible, false)) panelAnimator->HideAnimated();
}

void GUIReceivingResourcesPanel::OnSlideEnded(bool isVisible) {
    // The list is taken out first, so a flight that ends at once and requests another doesn't
    // alter the vector being walked.
    for (const Callback<>& fly : std::exchange(_waitingFlights, {})) fly();
    if (isVisible) return;
    for (GUIFactoryResource* row : resources) row->Node().SetActive(false);
}
