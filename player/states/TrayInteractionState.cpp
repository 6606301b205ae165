/*
 * Fills a tray for one order. GetCommandsForObject offers foods that the tray still accepts, from
 * a food display or lying loose, and the chosen one goes to the interactor through
 * PickUpFoodObject. When the tray's counters change, TrayOnDataChanged passes the news to the
 * panel and the task. While a food is on its way, _isOnAction holds back all commands.
 */
#include "player/states/TrayInteractionState.h"

#include "foundation/config/production/FoodsConfig.h"
#include "foundation/tracking/MovementTracker.h"
#include "player/devices/FoodTableFoodView.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/Food.h"
#include "ui/hud/GUIFoodPanel.h"
#include "world/collection/PoolableCollectableObject.h"

TrayInteractionState::TrayInteractionState(PlayerObjectsInteractor& interactor, Tray& tray, const FoodTaskData& data,
                                           GUIFoodPanel& foodPanel, GameObjectPool& pool, const FoodsConfig& config,
                                           IFoodTaskController* taskController)
    : HoldingObjectState(interactor),
      _tray(tray),
      _foodsData(data.foodsData),
      _prisoner(data.prisoner),
      _foodPanel(foodPanel),
      _pool(pool),
      _config(config),
      _foodTaskController(taskController) {}

void TrayInteractionState::OnEnter() {
    // The counters are made before this state starts observing, so TrayOnDataChanged hears of
    // changes after the setup.
    _tray->SetCurrentFoodsData(_foodsData);
    _tray->AddObserver(this);
    if (_foodTaskController) _foodTaskController->OnFoodTaskDataChanged(_foodsData);
    if (_prisoner) _foodPanel.SetTaskData(_foodsData, *_prisoner);
    _foodPanel.Node().SetActive(true);
    _interactor.UpdateCommands();
}

void TrayInteractionState::OnExit() {
    _foodPanel.Node().SetActive(false);
    // Pairs with the AddObserver in OnEnter, so the tray does not keep calling a state that has
    // been left.
    _tray->RemoveObserver(this);
}

Commands TrayInteractionState::GetCommandsForObject(IInteractableObject& object) {
    // One food at a time: a second take cannot be chosen before the first has arrived.
    if (_isOnAction) return {};
    const auto* display = dynamic_cast<FoodTableFoodView*>(&object);
    if (display && _tray->CanPutObjectByType(display->foodType)) {
        // Captures the type, not the display, as that is all that making the food needs.
        const auto take = [this, type = display->foodType] {
            if (CanAdd(type)) PickUpFoodObject(CreateFood(type));
        };
        return {MakeCommand(display->pickUpCommandLabel, CommandType::Take, {this, take})};
    }
    const Ref<Food> food = dynamic_cast<Food*>(&object);
    if (food && _tray->CanPutObjectByType(food->foodType)) {
        const auto take = [this, food] {
            if (CanAdd(food->foodType)) PickUpFoodObject(*food);
        };
        return {MakeCommand(food->Title(), CommandType::Take, {this, take})};
    }
    // Anything else, or a food the tray does not accept, is treated as for any held object, so
    // lockers and the alarm still work.
    return HoldingObjectState::GetCommandsForObject(object);
}

// Asked when a take command runs, not when it is offered, since the hands or the counters may have
// changed in between.
bool TrayInteractionState::CanAdd(FoodType type) const {
    return _interactor.CanUseHands() && _tray->CanPutObjectByType(type);
}

Food& TrayInteractionState::CreateFood(FoodType type) {
    // The prefab is picked at random for the type, so two takes of the same type may use different
    // ones.
    Food& food = _pool.Get<Food>(_config.GetRandomFoodPrefabByType(type));
    food.SetFoodType(type);
    // It waits under the floor for the hand to bring it, not wherever it was last eaten.
    food.Node().SetPosition({0, -50, 0});
    food.Node().Get<PoolableCollectableObject>().Init(_pool, _tray->movementTracker->DefaultRoom());
    return food;
}

void TrayInteractionState::PickUpFoodObject(Food& food) {
    // Set before the pick-up starts, so that the callback clears it afterwards even if it runs at
    // once.
    SetOnAction(true);
    _interactor.PickUpContainerObject(food, {this, [this] { SetOnAction(false); }});
}

void TrayInteractionState::SetOnAction(bool isOnAction) {
    _isOnAction = isOnAction;
    // The flag changes what GetCommandsForObject returns, so the offered commands must be rebuilt
    // with it.
    _interactor.UpdateCommands();
}

void TrayInteractionState::TrayOnDataChanged(Tray& tray, const FoodData& foodData) {
    _foodPanel.UpdateFoodCount(foodData);
    if (!_foodTaskController) return;
    // Needs exact equality. With counters at 2 of 2 and 0 of 1 the task gets a progress report;
    // when the second reaches 1 of 1 the food is reported as collected instead. An empty list
    // counts as complete.
    const auto isComplete = [](const auto& counter) { return counter->currentCount == counter->totalCount; };
    if (std::ranges::all_of(tray.CurrentFoodsData(), isComplete)) {
        _foodTaskController->SetFoodCollected(true);
    } else {
        _foodTaskController->OnFoodTaskDataChanged(tray.CurrentFoodsData());
    }
}
