/*
 * Fades an object's marker as the camera moves away. Each new distance reaches the view, which
 * hands it to its animator, and that turns it into an alpha by the limits in the config.
 */
#include "ui/markers/GUIObjectOnScreenIndicatorView.h"

#include "foundation/config/Configs.h"
#include "platform/canvas/CanvasGroup.h"

void OffScreenObjectsAnimatorConfig::Members(JsonMembers& member) {
    Configs::ReadBounded(member, "dotDistance", dotDistance, 0.0f, Configs::Most::Metres);
    Configs::ReadRange(member, "minAlphaDistance", minAlphaDistance, "maxAlphaDistance", maxAlphaDistance,
                       Configs::Most::Metres);
    Configs::ReadBounded(member, "minDistanceAlphaValue", minDistanceAlphaValue, 0.0f, 1.0f);
    Configs::ReadBounded(member, "maxDistanceAlphaValue", maxDistanceAlphaValue, 0.0f, 1.0f);
}

void GUIOffScreenObjectsAnimator::UpdateForDistanceToCamera(float distance) {
    // With the default limits a distance of 17 is halfway from 12 to 22, so farness is 0.5 and the
    // alpha 0.65.
    const float farness = Math::InverseLerp(config->minAlphaDistance, config->maxAlphaDistance, distance);
    canvasGroup->SetAlpha(Math::Lerp(config->minDistanceAlphaValue, config->maxDistanceAlphaValue, farness));
}

void GUIObjectOnScreenIndicatorView::OnDistanceToCameraUpdated() {
    animator->UpdateForDistanceToCamera(DistanceToCamera());
}
