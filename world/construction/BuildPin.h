/// The pin that floats over a building that can be bought at this level. Close up its drawing shrinks, so that it
/// never fills more than `maxScreenShare` of the screen's height, as the markers keep to a most size.
#pragma once

#include "foundation/patterns/GameObjectPool.h"
#include "platform/scene/Required.h"
#include "player/interaction/InteractableObject.h"

class OffScreenTarget;
class ParticleEmitter;
class ScaleAnimator;
struct BuildingConfig;

class BuildPin final : public InteractableObject, public IPoolableObject {
public:
    /// Shown only for the selected pin.
    Required<OffScreenTarget> offScreenTarget{"offScreenTarget"};
    /// Plays while the building is affordable.
    Required<ParticleEmitter> readyVfx{"readyVfx"};
    Required<ScaleAnimator> scaleAnimator{"scaleAnimator"};
    /// What shrinks near the camera: the pin's drawing, around this object.
    Required<SceneObject> view{"view"};
    /// Metres: the drawn pin's height at its full size.
    float height = 0.85f;
    float maxScreenShare = 0.25f;
    LocalizedString buyCommandLabel;
    /// The title while the building cannot be afforded, with the building's label and its price.
    LocalizedString priceLabel;

    const ::BuildingConfig* BuildingConfig() const { return _config; }
    bool IsInteractionDataEnabled() const { return _isInteractionDataEnabled; }

    void Init(const ::BuildingConfig& config, Callback<const ::BuildingConfig&, BuildPin&> onAction);
    void SetCanBuild(bool canBuild);
    void SetInteractionDataEnabled(bool isEnabled);
    void SetMarkerShown(bool isShown);
    /// Shrinks away, then switches off.
    void Hide(Callback<> action);

    void Init() override;
    void Dispose() override;
    LocalizedString Title() const override;
    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor&) override;
    Commands GetCommandsForInteractor(PlayerObjectsInteractor&) override;

private:
    void AfterUpdates(float deltaTime) override;
    bool IsOffered() const { return _canBuild && _isInteractionDataEnabled; }

    const ::BuildingConfig* _config = nullptr;
    Callback<const ::BuildingConfig&, BuildPin&> _onAction;
    bool _canBuild = true;
    bool _isInteractionDataEnabled = true;
};
