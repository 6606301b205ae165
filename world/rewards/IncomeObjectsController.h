/// Restores the income objects that are built, and runs the offer for the others.
#pragma once

#include "platform/scene/Component.h"

class DataProvider;
class GUIGetRewardableController;
class IncomeObject;

class IncomeObjectsController final : public Component {
public:
    // Non-owning. Each object needs its configuration before Init, which compares the configured
    // id with the saved ones.
    std::vector<IncomeObject*> vendingObjects;

    void Init(DataProvider& dataProvider, GUIGetRewardableController& rewardableController);
    void SetAllIncomeObjectsAsBuilt();

private:
    void OnVendingObjectInteract(IncomeObject& incomeObject);
    void OnRewardableComplete(bool isSuccess);
    // Meant for an object in _notBuiltObjects, as it also ends the subscription that Init made.
    void SetIncomeObjectAsBuilt(IncomeObject& incomeObject);

    DataProvider* _dataProvider = nullptr;
    GUIGetRewardableController* _rewardableController = nullptr;
    // The objects that still have this controller's handler attached.
    std::vector<IncomeObject*> _notBuiltObjects;
    // Null until the first interaction; read when an offer reports success.
    IncomeObject* _currentIncomeObject = nullptr;
};
