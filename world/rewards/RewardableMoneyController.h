/// Keeps bundles of money lying about while a rewarded advertisement is ready to pay for one.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "world/places/FreeList.h"

class AdsController;
class GUIGetRewardableController;
class GUITaskCompletedPanel;
class GameObjectPool;
class RewardableMoney;
class TasksController;
struct RewardableConfig;

class RewardableMoneyController final : public Component {
public:
    // Together more than `moneyObjectsCount`.
    std::vector<SceneObject*> cellsRoomContainers;
    std::vector<SceneObject*> yardRoomContainers;
    std::vector<SceneObject*> kitchenRoomContainers;
    Template rewardableMoneyPrefab;
    const RewardableConfig* config = nullptr;
    int moneyObjectsCount = 3;

    void Init(GameObjectPool& pool, GUITaskCompletedPanel& notificationPanel, AdsController& adsController,
              GUIGetRewardableController& rewardableController, TasksController& tasksController);

private:
    void Refresh();
    /// Gives the place that it lay on.
    SceneObject* Remove(RewardableMoney& money);
    void OnMoneyClick(RewardableMoney& money);
    void OnRewardableComplete(bool isSuccess);

    GameObjectPool* _pool = nullptr;
    GUITaskCompletedPanel* _notificationPanel = nullptr;
    AdsController* _adsController = nullptr;
    GUIGetRewardableController* _rewardableController = nullptr;
    /// A refresh can take the bundle away while its advertisement plays, so the amount is kept apart.
    RewardableMoney* _selectedMoney = nullptr;
    int _selectedReward = 0;
    std::vector<RewardableMoney*> _rewardableMoneys;
    FreeList<SceneObject> _containers;
};
