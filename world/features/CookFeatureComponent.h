/// The hired cook: while he works his window is open, otherwise a poster offers him for rent.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class CookController;
class CookDataProvider;
class CookPoster;
class GUIGetRewardableController;
class GameObjectPool;
class KitchenRoomController;
class KitchenWindowsController;

class CookFeatureComponent final : public Component {
public:
    Required<CookController> cook{"cook"};
    Required<CookPoster> poster{"poster"};
    // Length of the rental requested after a successful offer.
    int defaultRentDays = 3;

    // Call once, before SetFeatureActive, which uses the window controller found here. The
    // provider and the reward controller are kept as plain pointers and must outlive this
    // component.
    void Init(CookDataProvider& dataProvider, GameObjectPool& pool, KitchenRoomController& kitchen,
              GUIGetRewardableController& rewardableController);
    void SetFeatureActive(bool isActive);

private:
    void HandleCookAvailableChanged();
    void OnPosterInteract();
    void OnRewardableComplete(bool isSuccess);

    CookDataProvider* _dataProvider = nullptr;
    KitchenWindowsController* _windows = nullptr;
    GUIGetRewardableController* _rewardableController = nullptr;
    // The state last applied, by which SetFeatureActive skips repeated calls.
    bool _isCookActive = false;
};
