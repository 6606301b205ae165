#include "ui/markers/GUIObjectOnScreenIndicatorView.h"

#include "foundation/config/Configs.h"
#include "platform/canvas/CanvasGroup.h"

void OffScreenObjectsAnimatorConfig::Members(JsonMembers& member) {
    member("dotDistance", dotDistance);
    Configs::ReadRange(member, "minAlphaDistance", minAlphaDistance, "maxAlphaDistance", maxAlphaDistance);
    member("minDistanceAlphaValue", minDistanceAlphaValue);
    member("maxDistanceAlphaValue", maxDistanceAlphaValue);
}

void GUIOffScreenObjectsAnimator::UpdateForDistanceToCamera(float distance) {
    const float farness = Math::InverseLerp(config->minAlphaDistance, config->maxAlphaDistance, distance);
    canvasGroup->SetAlpha(Math::Lerp(config->minDistanceAlphaValue, config->maxDistanceAlphaValue, farness));
}

void GUIObjectOnScreenIndicatorView::OnDistanceToCameraUpdated() {
    animator->UpdateForDistanceToCamera(DistanceToCamera());
}
