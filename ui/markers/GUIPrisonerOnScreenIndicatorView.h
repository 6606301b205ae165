/// The marker over a prisoner: his request mark, or in a fight his health.
#pragma once

#include "foundation/patterns/GameObjectPool.h"
#include "ui/markers/IndicatorView.h"

class Slider;

class GUIPrisonerOnScreenIndicatorView final : public IndicatorView, public IPoolableObject {
public:
    Required<SceneObject> exclMarkContent{"exclMarkContent"};
    Required<SceneObject> interactionContent{"interactionContent"};
    Required<SceneObject> combatContent{"combatContent"};
    Required<Slider> healthProgressSlider{"healthProgressSlider"};
    /// The bar rises from the one height to the other as the prisoner goes from the one distance to the other.
    float healthSliderMinYPosition = 0, healthSliderMaxYPosition = 0;
    float healthSliderMinTriggerDistance = 1, healthSliderMaxTriggerDistance = 5;

    void Init() override;
    void Dispose() override {}

    /// Shows the request mark.
    void SetTask();
    void SetIsInCombat(bool isInCombat);
    void SetHealthRatio(float ratio);
    void ShowInCombat() { SetIsInCombat(true); }
    void ShowAsInstigator() { SetIsInCombat(true); }
    void ShowTaskIcon();
    /// The request mark is on exactly when it is `view`.
    void SetCurrentView(const SceneObject* view);
    void UpdateContainersState();
    void UpdateHealthBarPosition();

private:
    void WhenCreated() override { UpdateContainersState(); }
    void OnDistanceToCameraUpdated() override;

    bool _isInCombat = false;
};
