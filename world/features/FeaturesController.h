/// Switches on the prison's two comforts: the doors that open by themselves, and the cook.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class AICameraFeatureComponent;
class CookDataProvider;
class CookFeatureComponent;
class DataProvider;
class GUIController;
class GUIGetRewardableController;
class GameObjectPool;
class KitchenRoomController;

class FeaturesController final : public Component {
public:
    Required<CookFeatureComponent> cookFeatureComponent{"cookFeatureComponent"};
    Required<AICameraFeatureComponent> aiCameraFeatureComponent{"aiCameraFeatureComponent"};

    /// Before the buildings are restored.
    void Init(GameObjectPool& pool, KitchenRoomController& kitchen, GUIGetRewardableController& rewardableController);

private:
    std::shared_ptr<CookDataProvider> _cookDataProvider;
};
