/// The bubble over a prisoner's head that shows what he needs.
#pragma once

#include "needs/contracts/NeedsTypes.h"
#include "platform/scene/Component.h"

class Camera;
class Image;
class OffScreenController;
struct PrisonerNeedsSpritesConfig;

/// Close up it shrinks, so that it never fills more than `maxScreenShare` of the screen's height, and it is hidden
/// while it would lie under a part of the display, which the markers keep off too.
class PrisonerNeedView final : public Component {
public:
    const PrisonerNeedsSpritesConfig* spritesConfig = nullptr;
    Required<Image> image{"image"};
    /// What shrinks: the bubble's drawing, around this object.
    Required<SceneObject> sheet{"sheet"};
    /// Metres: the drawn bubble's height at its full size.
    float height = 0.5f;
    float maxScreenShare = 0.16f;

    void Init(SceneObject& camera);
    /// A need without a sprite hides the bubble.
    void SetNeedType(NeedsTypes type);
    void ResetNeedType();
    void SetInCombat(bool isInCombat);
    void UpdateVisibility();
    /// Leaves the need as it is.
    void SetVisible(bool visible);

private:
    void AfterUpdates(float deltaTime) override;
    /// Shrinks it near the camera; false if it is not in front of it.
    bool FitToScreen(const Camera& camera);
    bool IsOverDisplay(const Camera& camera);

    Ref<SceneObject> _target;
    Ref<OffScreenController> _markers;
    Vec3 _fullScale{1};
    bool _hasFullScale = false;
    bool _hasLookedForMarkers = false;
    bool _isActive = false;
    bool _isInCombat = false;
};
