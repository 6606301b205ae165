#include "world/features/FeaturesController.h"

#include "CookDataProvider.h"
#include "Make.h"
#include "AICameraFeatureComponent.h"
#include "CookFeatureComponent.h"

void FeaturesController::Init(GameObjectPool& pool, KitchenRoomController& kitchen, GUIGetRewardableController& rewardableController) {
    _cookDataProvider = Make<CookDataProvider>();
    cookFeatureComponent->Init(*_cookDataProvider, pool, kitchen, rewardableController);
    aiCameraFeatureComponent->Init();
    aiCameraFeatureComponent->SetFeatureActive(true);
    cookFeatureComponent->SetFeatureActive(true);
}
