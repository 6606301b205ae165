/// The look of a marker or of an edge arrow.
#pragma once

#include "platform/canvas/RectTransform.h"
#include "platform/pictures/Sprite.h"

class Image;

class IndicatorView : public RectComponent {
public:
    /// Shown, with the task card's icon, on the markers that the card lights, so that they stand out from the
    /// others. A view without one looks the same whoever lights it.
    Ref<RectTransform> cardBadge;
    Ref<Image> cardBadgeIcon;
    /// Seconds of one beat of the badge, and how much larger it grows at the top of it.
    float cardBadgeBeatSeconds = 0.9f;
    float cardBadgeBeatGrowth = 0.15f;

    float DistanceToCamera() const { return _distanceToCamera; }
    void SetDistanceToCamera(float distance);
    virtual void SetIsInFrontOfCamera(bool /*isInFront*/) {}
    /// Empty for a marker that the card does not light. `seconds` is real time, on which the badge beats.
    void ShowCardIcon(const Sprite& icon, double seconds);

protected:
    virtual void OnDistanceToCameraUpdated() {}

private:
    float _distanceToCamera = 0;
    Sprite _cardIcon;
};

class GUIComeHereOnScreenIndicatorView final : public IndicatorView {};

/// An arrow, drawn pointing right.
class GUIBaseOffScreenIndicatorView : public IndicatorView {
public:
    /// Its badge, which stays upright however the arrow turns.
    Required<RectTransform> contentView{"contentView"};

    void KeepContentUpright();
};

class GUIPrisonerOffScreenIndicatorView final : public GUIBaseOffScreenIndicatorView {};
class GUIObjectOffScreenIndicatorView final : public GUIBaseOffScreenIndicatorView {};
class GUIBuildingObjectOffScreenIndicatorView final : public GUIBaseOffScreenIndicatorView {};
class GUIComeHereOffScreenIndicatorView final : public GUIBaseOffScreenIndicatorView {};
class GUINavigationOffScreenIndicatorView final : public GUIBaseOffScreenIndicatorView {};
class GUINPCOffScreenIndicatorView final : public GUIBaseOffScreenIndicatorView {};
