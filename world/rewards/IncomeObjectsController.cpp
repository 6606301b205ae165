/*
 * Sorts the listed objects at the start into built ones, which are only shown, and unbuilt ones,
 * which it listens to. Working an unbuilt object opens an offer, and a successful result builds
 * it. That result and the call that builds everything share one method, which records the object,
 * unsubscribes from it and then changes its look.
 */
#include "world/rewards/IncomeObjectsController.h"

#include "foundation/config/production/IncomeObjectConfig.h"
#include "foundation/data/DataProvider.h"
#include "platform/core/Lists.h"
#include "ui/offers/GUIGetRewardableController.h"
#include "world/rewards/IncomeObject.h"

void IncomeObjectsController::Init(DataProvider& dataProvider, GUIGetRewardableController& rewardableController) {
    _dataProvider = &dataProvider;
    _rewardableController = &rewardableController;
    const std::vector<std::string> builtIds = dataProvider.GetBuiltIncomeObjectsId();
    for (IncomeObject* object : vendingObjects) {
        if (Contains(builtIds, object->Config().id)) {
            // Called directly, because the object is already in the saved data and has no
            // subscription to remove.
            object->SetAsBuilt();
        } else {
            _notBuiltObjects.push_back(object);
            object->OnInteract += {this, &IncomeObjectsController::OnVendingObjectInteract};
        }
    }
}

// Ends because each pass removes the front object from the list; three unbuilt objects take three
// passes.
void IncomeObjectsController::SetAllIncomeObjectsAsBuilt() {
    while (!_notBuiltObjects.empty()) SetIncomeObjectAsBuilt(*_notBuiltObjects.front());
}

void IncomeObjectsController::OnVendingObjectInteract(IncomeObject& incomeObject) {
    // The result brings only a success flag, so the object it concerns has to be remembered here.
    _currentIncomeObject = &incomeObject;
    _rewardableController->ShowIncomeObjectOffer(incomeObject.Config(),
                                                 {this, &IncomeObjectsController::OnRewardableComplete});
}

void IncomeObjectsController::OnRewardableComplete(bool isSuccess) {
    // After a failure the object stays listed and subscribed, so working it again reopens the
    // offer.
    if (isSuccess) SetIncomeObjectAsBuilt(*_currentIncomeObject);
}

void IncomeObjectsController::SetIncomeObjectAsBuilt(IncomeObject& incomeObject) {
    _dataProvider->BuiltIncomeObject(incomeObject.Config());
    incomeObject.OnInteract -= {this, &IncomeObjectsController::OnVendingObjectInteract};
    RemoveFirst(_notBuiltObjects, &incomeObject);
    incomeObject.SetAsBuilt();
}
