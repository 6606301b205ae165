/*
 * Ties the cook's rental to the kitchen. Pressing the poster opens an offer, a successful offer
 * rents the cook through the data provider, and the provider's availability event switches the
 * feature on. Init makes these links and must come before any of them is used.
 */
#include "world/features/CookFeatureComponent.h"

#include "characters/cook/CookController.h"
#include "foundation/settings/CookDataProvider.h"
#include "ui/offers/GUIGetRewardableController.h"
#include "world/features/CookPoster.h"
#include "world/kitchen/KitchenWindowsController.h"
#include "world/rooms/KitchenRoomController.h"

void CookFeatureComponent::Init(CookDataProvider& dataProvider, GameObjectPool& pool, KitchenRoomController& kitchen,
                                GUIGetRewardableController& rewardableController) {
    _dataProvider = &dataProvider;
    _windows = &kitchen.KitchenWindowsController();
    _rewardableController = &rewardableController;
    cook->Init(kitchen, pool);
    dataProvider.OnCookAvailableChanged += {this, &CookFeatureComponent::HandleCookAvailableChanged};
    poster->OnPosterInteract += {this, &CookFeatureComponent::OnPosterInteract};
}

void CookFeatureComponent::SetFeatureActive(bool isActive) {
    // The flag starts false, so an initial call with false returns here and leaves the window,
    // cook and poster as they stand.
    if (isActive == _isCookActive) return;
    _windows->SetCookWindowActive(isActive);
    cook->SetActive(isActive);
    // The poster is shown exactly when the cook is not.
    poster->Node().SetActive(!isActive);
    _isCookActive = isActive;
}

void CookFeatureComponent::HandleCookAvailableChanged() {
    // He works from the start, so the end of a rental does not send him away either.
    SetFeatureActive(true);
}

void CookFeatureComponent::OnPosterInteract() {
    _rewardableController->ShowCookOffer({this, &CookFeatureComponent::OnRewardableComplete});
}

void CookFeatureComponent::OnRewardableComplete(bool isSuccess) {
    // An unsuccessful offer changes nothing, and the poster can be pressed again.
    if (isSuccess) _dataProvider->RentCook(defaultRentDays);
}
