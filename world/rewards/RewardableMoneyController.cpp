/*
 * Puts bundles of money on random free places while a rewarded advertisement is ready, and clears
 * them away when none is. Between calls a place is either in the free list or the parent of a
 * bundle, so whatever removes a bundle has to give its place back. Refresh runs at the start,
 * after a completed task and after a successful advertisement. A click notes the bundle and its
 * amount, and the result uses both.
 */
#include "world/rewards/RewardableMoneyController.h"

#include "foundation/config/production/RewardableConfig.h"
#include "services/game/ads/AdsController.h"
#include "tasks/controller/TasksController.h"
#include "ui/notifications/GUITaskCompletedPanel.h"
#include "ui/offers/GUIGetRewardableController.h"
#include "world/rewards/RewardableMoney.h"

void RewardableMoneyController::Init(GameObjectPool& pool, GUITaskCompletedPanel& notificationPanel,
                                     AdsController& adsController, GUIGetRewardableController& rewardableController,
                                     TasksController& tasksController) {
    _pool = &pool;
    _notificationPanel = &notificationPanel;
    _adsController = &adsController;
    _rewardableController = &rewardableController;
    tasksController.OnTaskCompleted += {this, &RewardableMoneyController::Refresh};
    // The three room lists go into one free list, so a random pick takes no account of the room.
    for (const auto* places : {&cellsRoomContainers, &yardRoomContainers, &kitchenRoomContainers}) {
        for (SceneObject* place : *places) _containers.Give(place);
    }
    Refresh();
}

void RewardableMoneyController::Refresh() {
    // With no advertisement to pay for them, all bundles go and their places become free. This
    // includes a selected one, whose pointer Remove clears.
    if (!_adsController->IsRewardedAdReady()) {
        while (!_rewardableMoneys.empty()) _containers.Give(Remove(*_rewardableMoneys.front()));
        return;
    }
    // Tops up to the limit: with a limit of 3 and one bundle lying about, two are added, or fewer
    // if the places run out first.
    while (Count(_rewardableMoneys) < moneyObjectsCount && !_containers.IsEmpty()) {
        SceneObject& place = *_containers.TakeRandom();
        auto& money = _pool->Get<RewardableMoney>(rewardableMoneyPrefab);
        money.Init(config->GetRandomMoneyCount(), place);
        money.OnInteract += {this, &RewardableMoneyController::OnMoneyClick};
        _rewardableMoneys.push_back(&money);
    }
}

SceneObject* RewardableMoneyController::Remove(RewardableMoney& money) {
    // Read before the node goes back to the pool, since the parent is the only record of the
    // place.
    SceneObject* place = money.Node().Parent();
    // The pooled object is subscribed again at its next use, so a handler left on it would run
    // twice for one click.
    money.OnInteract -= {this, &RewardableMoneyController::OnMoneyClick};
    RemoveFirst(_rewardableMoneys, &money);
    // Otherwise a late result could remove this object after the pool has given it out for another
    // place.
    if (_selectedMoney == &money) _selectedMoney = nullptr;
    _pool->Pool(money.Node());
    return place;
}

void RewardableMoneyController::OnMoneyClick(RewardableMoney& money) {
    _selectedMoney = &money;
    _selectedReward = money.MoneyReward();
    _rewardableController->ShowSceneMoneyAd({this, &RewardableMoneyController::OnRewardableComplete});
}

void RewardableMoneyController::OnRewardableComplete(bool isSuccess) {
    // A failed advertisement leaves the bundle where it lies, ready for another click.
    if (!isSuccess) return;
    // Null means that a refresh removed the bundle in the meantime and has already freed its
    // place.
    SceneObject* emptied = _selectedMoney ? Remove(*_selectedMoney) : nullptr;
    // The replacement is placed first, so that it goes somewhere else.
    Refresh();
    _containers.Give(emptied);
    _notificationPanel->Node().SetActive(true);
    _notificationPanel->ShowMoneyReward(_selectedReward);
}
