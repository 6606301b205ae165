/// The look of a marker or of an edge arrow.
#pragma once

#include "platform/canvas/RectTransform.h"

class IndicatorView : public RectComponent {
public:
    float DistanceToCamera() const { return _distanceToCamera; }
    void SetDistanceToCamera(float distance);
    virtual void SetIsInFrontOfCamera(bool /*isInFront*/) {}

protected:
    virtual void OnDistanceToCameraUpdated() {}

private:
    float _distanceToCamera = 0;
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
