/*
 * Runs the cook through one order at a time: take a tray, collect the food, carry it to the
 * window. Window events fill two slots, one for his own window and one for the player's, and
 * EvaluateTasks picks from them whenever he is free. Each step is a state whose callback starts
 * the next, and they share the current task, tray and window. A withdrawn order cuts the chain
 * short and sends him back to choosing.
 */
#include "characters/cook/CookController.h"

#include "characters/cook/CookStates.h"
#include "foundation/extensions/TransformExtensions.h"
#include "platform/navigation/NavAgent.h"
#include "player/objects/Tray.h"
#include "tasks/kitchen/FoodTaskData.h"
#include "world/kitchen/FoodTable.h"
#include "world/kitchen/KitchenWindow.h"
#include "world/kitchen/KitchenWindowsController.h"
#include "world/places/QueueController.h"
#include "world/rooms/KitchenRoomController.h"

// Must come before SetActive(true), which reads the kitchen to find the windows.
void CookController::Init(KitchenRoomController& kitchen, GameObjectPool& pool) {
    _kitchen = &kitchen;
    _pool = &pool;
}

void CookController::SetActive(bool isActive) {
    // Stopping first also unsubscribes, so activating him twice does not make him hear each order
    // twice.
    StopWorking();
    agent->SetEnabled(isActive);
    Node().SetActive(isActive);
    if (!isActive) return;
    _stateMachine.ChangeState(Make<CookIdleState>(*this));
    WatchWindows();
}

void CookController::WatchWindows() {
    _kitchenWindows = _kitchen->KitchenWindowsController().KitchenWindows();
    _cookWindow = _playerWindow = nullptr;
    for (KitchenWindow* window : _kitchenWindows) {
        window->OnTaskUpdated += {this, &CookController::OnTaskReceived};
        KitchenWindow*& role = window->IsPlayerWindow() ? _playerWindow : _cookWindow;
        // The first window of each kind takes the role, though he listens to all of them.
        if (!role) role = window;
    }
}

void CookController::StopWorking() {
    _task = nullptr;
    _stateMachine.Stop();
    DropTray();
    // The list is emptied as it is read, so a second stop finds nothing to unsubscribe.
    for (KitchenWindow* window : std::exchange(_kitchenWindows, {}))
        window->OnTaskUpdated -= {this, &CookController::OnTaskReceived};
}

void CookController::OnTaskReceived(KitchenWindow& window, Order task) {
    LogCook("Task received");
    const bool isPlayers = &window == _playerWindow;
    // The slot is updated even while he is busy. The new order then waits there until the current
    // one is done, as only the withdrawal of the order in hand interrupts him.
    const Order previous = std::exchange(isPlayers ? _playerTask : _cookTask, task);
    if (!task && previous && previous == _task) {
        LogCook(isPlayers ? "Player task invalidated, interrupting cook" : "Cook task invalidated, interrupting cook");
        SetTask(nullptr);
    } else if (!_task) {
        EvaluateTasks();
    }
}

void CookController::EvaluateTasks() {
    if (_cookTask) {
        LogCook("Processing cook task");
        _currentKitchenWindow = _cookWindow;
        // His own window goes first. With a player's order and two prisoners in the queue but no
        // order of theirs yet, he idles and chooses again at the next window update.
        SetTask(_cookTask);
    } else if (_kitchen->QueueController().PrisonersInQueue() > 0) {
        LogCook("Waiting for queue");
        _stateMachine.ChangeState(Make<CookIdleState>(*this));
    } else if (_playerTask) {
        LogCook("Processing player task");
        _currentKitchenWindow = _playerWindow;
        SetTask(_playerTask);
    } else {
        LogCook("No tasks found");
        DropTray();
        // Already resting, so he is not sent on the same walk again.
        if (dynamic_cast<CookChillingState*>(_stateMachine.CurrentState().get())) return;
        _stateMachine.ChangeState(Make<CookChillingState>(*this, _kitchen->CookChillingTransform()));
    }
}

void CookController::SetTask(Order task) {
    LogCook("Set task");
    _task = std::move(task);
    // A tray still in hand from an interrupted order is emptied and used again, which saves the
    // walk for a new one.
    if (_tray) _tray->Clear({});
    if (!_task) return EvaluateTasks();

    LogCook("Has task");
    if (_tray) return CollectFood();
    _stateMachine.ChangeState(Make<CookGetTrayState>(*this, _kitchen->TraysController(),
                                                     Callback<Tray&>(this, &CookController::OnTrayTaken)));
}

void CookController::OnTrayTaken(Tray& tray) {
    LogCook("Tray picked up");
    _tray = tray;
    tray.OnPicked();
    TransformExtensions::Attach(tray.Node(), *trayContainer);
    CollectFood();
}

void CookController::CollectFood() {
    LogCook("Start collecting");
    // Has to precede the new state, whose constructor reads the food list from the tray.
    _tray->SetCurrentFoodsData(_task->foodsData);
    _stateMachine.ChangeState(Make<CookGetFoodState>(*this, _kitchen->FoodTable().CookTransform(), *_tray, *_pool,
                                                     Callback<>(this, &CookController::TransferFood)));
}

void CookController::TransferFood() {
    LogCook("Food collected");
    _stateMachine.ChangeState(Make<CookTransferFoodState>(*this, _currentKitchenWindow->CookTransform(), *_tray,
                                                          _task->prisoner,
                                                          Callback<>(this, &CookController::OnFoodTransferred)));
}

void CookController::OnFoodTransferred() {
    LogCook("Food transferred");
    // A slot is cleared only if it still holds the served order. One that replaced it meanwhile
    // stays and is picked up below.
    if (_cookTask == _task) _cookTask = nullptr;
    if (_playerTask == _task) _playerTask = nullptr;
    // Forgotten rather than dropped, since EvaluateTasks may call DropTray and this tray is
    // already being handed over.
    _tray = nullptr;
    _task = nullptr;
    EvaluateTasks();
}

void CookController::DropTray() {
    if (Tray* tray = std::exchange(_tray, nullptr)) tray->FallDown();
}
