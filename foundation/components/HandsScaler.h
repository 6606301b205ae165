/// Fits the first-person hands, its own object, to the shape of the screen.
#pragma once

#include "platform/scene/Component.h"

class HandsScaler final : public Component {
public:
    struct HandsSettings {
        /// Width over height.
        float targetScreenRation = 1;
        Vec3 handsPosition{0};
        Vec3 handsScale{1};
    };

    HandsSettings maxRatioHandsScale;
    HandsSettings minRatioHandsScale;

    void UpdateHandsSettings();

protected:
    void WhenCreated() override;
};
