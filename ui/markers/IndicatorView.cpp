/*
 * Keeps the camera distance and the beating card badge that markers and arrows share, and turns an
 * arrow's content upright.
 */
#include "ui/markers/IndicatorView.h"

#include <cmath>

#include "platform/canvas/Image.h"
#include "platform/scene/SceneObject.h"

void IndicatorView::SetDistanceToCamera(float distance) {
    _distanceToCamera = distance;
    OnDistanceToCameraUpdated();
}

void GUIBaseOffScreenIndicatorView::KeepContentUpright() {
    // These are world angles, which cancel the turn of the parents, so this must follow each turn.
    contentView->Node().SetEulerAngles(Vec3(0));
}

void IndicatorView::ShowCardIcon(const Sprite& icon, double seconds) {
    if (!cardBadge) return;
    if (icon != _cardIcon) {
        _cardIcon = icon;
        cardBadge->Node().SetActive(bool(icon));
        if (cardBadgeIcon) cardBadgeIcon->SetSprite(icon);
    }
    if (!icon || cardBadgeBeatSeconds <= 0) return;
    // A quick swell and a slow fall, like a heartbeat, which draws the eye more than an even throb.
    const double phase = std::fmod(seconds, double(cardBadgeBeatSeconds)) / cardBadgeBeatSeconds;
    // With a beat of 0.9 seconds the scale peaks at 1.15 after 0.225 seconds and is back at 1 by
    // the end.
    const float swell =
        phase < 0.25 ? float(std::sin(phase * 2 * M_PI)) : float(std::cos((phase - 0.25) / 0.75 * M_PI_2));
    cardBadge->Node().SetLocalScale(Vec3(1 + cardBadgeBeatGrowth * std::max(swell, 0.0f)));
}
