/// The cook serves the orders of his own window first, and the player's when nobody else is queueing.
#pragma once

#include "foundation/patterns/StateMachine.h"
#include "platform/scene/Component.h"

class CookAnimatorController;
class GameObjectPool;
class KitchenRoomController;
class KitchenWindow;
class NavAgent;
class Tray;
struct FoodsConfig;
struct FoodTaskData;

class CookController final : public Component {
public:
    Required<NavAgent> agent{"agent"};
    Required<CookAnimatorController> animator{"animator"};
    Required<SceneObject> trayContainer{"trayContainer"};
    Required<SceneObject> foodContainer{"foodContainer"};
    // Supplies the food prefabs when he collects an order, so it must be set before then.
    const FoodsConfig* foodsConfig = nullptr;

    NavAgent& Agent() const { return *agent; }
    CookAnimatorController& Animator() const { return *animator; }
    SceneObject& FoodContainer() const { return *foodContainer; }

    void Init(KitchenRoomController& kitchen, GameObjectPool& pool);
    /// He serves only the orders announced from now on.
    void SetActive(bool isActive);

private:
    using Order = std::shared_ptr<FoodTaskData>;

    void WatchWindows();
    void StopWorking();
    void OnTaskReceived(KitchenWindow& window, Order task);
    void EvaluateTasks();
    void SetTask(Order task);
    void OnTrayTaken(Tray& tray);
    void CollectFood();
    void TransferFood();
    void OnFoodTransferred();
    void DropTray();

    // Holds the step he is on. Changing the state is how one step gives way to the next.
    StateMachine<IState> _stateMachine;
    KitchenRoomController* _kitchen = nullptr;
    GameObjectPool* _pool = nullptr;
    // The windows he is subscribed to, kept so that stopping unsubscribes from exactly these.
    std::vector<KitchenWindow*> _kitchenWindows;
    KitchenWindow* _cookWindow = nullptr;
    KitchenWindow* _playerWindow = nullptr;
    // The window of the order in hand, set just before SetTask and read when the food is ready to
    // be carried there.
    KitchenWindow* _currentKitchenWindow = nullptr;
    // The latest order for each role, or null when there is none.
    Order _cookTask;
    Order _playerTask;
    // Shares its pointer with one of the slots, and comparing the two tells whether an update
    // concerns the order being served.
    Order _task;
    // Null while his hands are empty. It can outlast a withdrawn order.
    Ref<Tray> _tray;
};
