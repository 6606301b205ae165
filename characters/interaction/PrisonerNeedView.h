/// The bubble over a prisoner's head that shows what he needs.
#pragma once

#include "needs/contracts/NeedsTypes.h"
#include "platform/scene/Component.h"

class Image;
struct PrisonerNeedsSpritesConfig;

class PrisonerNeedView final : public Component {
public:
    const PrisonerNeedsSpritesConfig* spritesConfig = nullptr;
    Required<Image> image{"image"};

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

    Ref<SceneObject> _target;
    bool _isActive = false;
    bool _isInCombat = false;
};
