/*
 * Blends the hands' position and scale between two settings by the screen's width over height.
 */
#include "foundation/components/HandsScaler.h"

#include "platform/application/Application.h"

void HandsScaler::WhenCreated() {
    UpdateHandsSettings();
}

void HandsScaler::UpdateHandsSettings() {
    const HandsSettings& min = minRatioHandsScale;
    const HandsSettings& max = maxRatioHandsScale;
    // With ratios of 1.5 and 2.5, a screen of 2.0 gives 0.5, halfway between both. It is worked
    // out at creation, so a later change of shape needs another call.
    const float t =
        Math::InverseLerp(min.targetScreenRation, max.targetScreenRation, Screen::Size().x / Screen::Size().y);
    Node().SetLocalPosition(Math::Lerp(min.handsPosition, max.handsPosition, t));
    Node().SetLocalScale(Math::Lerp(min.handsScale, max.handsScale, t));
}
