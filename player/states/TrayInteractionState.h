/// The player carries a tray for a kitchen order: he fills it, and the order panel and the task follow.
#pragma once

#include "player/objects/Tray.h"
#include "player/states/PlayerState.h"

class Food;
class GUIFoodPanel;
struct FoodsConfig;

class TrayInteractionState final : public HoldingObjectState, public ITrayObserver {
public:
    TrayInteractionState(PlayerObjectsInteractor& interactor, Tray& tray, const FoodTaskData& data,
                         GUIFoodPanel& foodPanel, GameObjectPool& pool, const FoodsConfig& config,
                         IFoodTaskController* taskController);

    void OnEnter() override;
    void OnExit() override;
    Commands GetCommandsForObject(IInteractableObject& object) override;
    void TrayOnDataChanged(Tray& tray, const FoodData& foodData) override;

private:
    bool CanAdd(FoodType type) const;
    Food& CreateFood(FoodType type);
    void PickUpFoodObject(Food& food);
    void SetOnAction(bool isOnAction);

    Ref<Tray> _tray;
    FoodDataList _foodsData;
    Ref<Prisoner> _prisoner;
    GUIFoodPanel& _foodPanel;
    GameObjectPool& _pool;
    const FoodsConfig& _config;
    Ref<IFoodTaskController> _foodTaskController;
    /// A food is on its way to the tray.
    bool _isOnAction = false;
};
