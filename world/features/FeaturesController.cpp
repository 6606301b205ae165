/*
 * Starts both features, each initialised before it is switched on because switching relies on what
 * Init sets up.
 */
#include "world/features/FeaturesController.h"

#include "foundation/settings/CookDataProvider.h"
#include "platform/core/Make.h"
#include "world/features/AICameraFeatureComponent.h"
#include "world/features/CookFeatureComponent.h"

void FeaturesController::Init(GameObjectPool& pool, KitchenRoomController& kitchen,
                              GUIGetRewardableController& rewardableController) {
    // Held by this controller, since the cook component keeps only a plain pointer.
    _cookDataProvider = Make<CookDataProvider>();
    cookFeatureComponent->Init(*_cookDataProvider, pool, kitchen, rewardableController);
    aiCameraFeatureComponent->Init();
    aiCameraFeatureComponent->SetFeatureActive(true);
    cookFeatureComponent->SetFeatureActive(true);
}
