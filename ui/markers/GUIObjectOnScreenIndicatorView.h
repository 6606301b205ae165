/// The markers over objects, which fade with distance.
#pragma once

#include "ui/markers/IndicatorView.h"

class CanvasGroup;
class Image;
class JsonMembers;
enum class ObjectOffscreenIconType;

struct OffScreenObjectsAnimatorConfig {
    float dotDistance = 6;
    float minAlphaDistance = 12;
    float maxAlphaDistance = 22;
    // The alphas at the near and at the far distance, not the smallest and the largest alpha: by
    // default the near one is the larger.
    float minDistanceAlphaValue = 1;
    float maxDistanceAlphaValue = 0.3f;

    void Members(JsonMembers& member);
};

class GUIOffScreenObjectsAnimator final : public Component {
public:
    Required<CanvasGroup> canvasGroup{"canvasGroup"};
    // Not owned, and read without a check at each distance update, so it must be set before the
    // first distance arrives and stay alive as long as distances come.
    const OffScreenObjectsAnimatorConfig* config = nullptr;

    void UpdateForDistanceToCamera(float distance);
};

class GUIObjectOnScreenIndicatorView : public IndicatorView {
public:
    Required<Image> image{"image"};
    Required<GUIOffScreenObjectsAnimator> animator{"animator"};

    /// A marker keeps the picture of its template.
    void SetIconType(ObjectOffscreenIconType /*type*/) {}

private:
    void OnDistanceToCameraUpdated() override;
};

class GUIBuildingObjectOnScreenIndicatorView final : public GUIObjectOnScreenIndicatorView {};
class GUINavigationOnScreenIndicatorView final : public GUIObjectOnScreenIndicatorView {};
class GUINPCOnScreenIndicatorView final : public GUIObjectOnScreenIndicatorView {};
