/*
 * Leads a prisoner from the queue to a window, has him order there, and hands over to
 * TakeSeatState once he holds a tray. OnTurnCame either finds a free window or listens for the
 * next one; both ways meet in MoveToWindow, and PlaceOrder follows when he gets there. LeaveWindow
 * undoes the window part wherever he stops, and if the cook's window closes on him he starts again
 * from the queue.
 */
#include "tasks/kitchen/KitchenState.h"

#include <utility>
#include <vector>

#include "characters/behavior/IPrisonerState.h"
#include "foundation/config/prisoners/WishConfig.h"
#include "foundation/config/production/FoodType.h"
#include "foundation/data/records/FoodData.h"
#include "foundation/logging/DTDebug.h"
#include "platform/core/Make.h"
#include "platform/core/Random.h"
#include "player/dialogues/DialogueData.h"
#include "player/objects/PickableObject.h"
#include "player/objects/Tray.h"
#include "tasks/kitchen/TakeSeatState.h"
#include "world/kitchen/FoodTable.h"
#include "world/kitchen/KitchenWindow.h"
#include "world/kitchen/KitchenWindowsController.h"
#include "world/rooms/KitchenRoomController.h"

KitchenState::KitchenState(Prisoner& prisoner, const DialogueData* dialogueData, KitchenRoomController& kitchen,
                           Callback<> onCompleted)
    : QueueingTaskState(prisoner, std::move(onCompleted), {true, StateType::InKitchen}),
      _dialogueData(dialogueData),
      _kitchen(kitchen) {}

void KitchenState::OnEnter() {
    StopAsking();
    _prisoner->Interactor().SetDialogueData(_dialogueData);
    ShowNeed();
    _subscriptions.ObserveGifts(*_prisoner, this);
    JoinQueue(_kitchen.QueueController());
}

void KitchenState::OnExit() {
    QueueingTaskState::OnExit();
    LeaveWindow();
    StopAsking();
    HideNeed();
}

void KitchenState::OnContinueAfterCombat() {
    // Once he has had his tray, a fight ends the meal for good; without one he queues afresh.
    _isTrayReceived ? _onCompleted() : OnEnter();
}

void KitchenState::OnTurnCame() {
    LogProgress(" is ready to move to window");
    HideNeed();
    KitchenWindowsController& windows = _kitchen.KitchenWindowsController();
    if (KitchenWindow* window = windows.GetFreeKitchenWindow()) {
        LogProgress(" find window " + window->Node().Name());
        return MoveToWindow(*window);
    }
    LogProgress(" waiting for empty window");
    // He stays in the queue while he waits and walks; only PlaceOrder takes him out of it.
    _subscriptions.Listen(windows, windows.OnTargetFree, {this, &KitchenState::MoveToWindow});
}

void KitchenState::MoveToWindow(KitchenWindow& window) {
    LogProgress(" start move to " + window.Node().Name());
    KitchenWindowsController& windows = _kitchen.KitchenWindowsController();
    // Ends the wait for a free window, or the next one to open would call him away from this one.
    // It has to come before the new Listen, because it drops what he hears from the same
    // controller.
    _subscriptions.Drop(&windows);
    _window = &window;
    // Assigned before he sets off, so the window is his during the walk.
    window.Assign(*_prisoner);
    _subscriptions.Listen(windows, windows.OnCookWindowDeactivated, {this, &KitchenState::OnCookWindowDeactivated});
    WalkTo(window.PrisonerTransform().Position(), Then(&KitchenState::PlaceOrder));
}

void KitchenState::PlaceOrder() {
    LogProgress(" arrived to window " + _window->Node().Name());
    LeaveQueue();
    StandIdle();
    AlignWith(_window->PrisonerTransform());
    LogProgress(" generate task data");
    _window->SetTask(Make<FoodTaskData>(FoodTaskData{_prisoner, GenerateOrder()}));
    AskFor(ExpectedObject::Eat, _dialogueData);
}

FoodDataList KitchenState::GenerateOrder() const {
    const int maxFoodCount = _prisoner->WishConfig().maxFoodCount;
    const std::vector<FoodType> offered = _kitchen.FoodTable().GetAvailableFoodTypes();
    FoodDataList order;
    for (const FoodType type : offered) {
        // Rolls of 0, 2 and 1 for three foods give an order of two records, with counts 2 and 1.
        if (const int count = Random::Range(0, maxFoodCount); count > 0) order.push_back(Make<FoodData>(type, count));
    }
    // If every roll was zero he still orders the first food, so the table must offer at least one
    // type: at(0) throws on an empty list.
    if (order.empty()) order.push_back(Make<FoodData>(offered.at(0), Random::Range(1, maxFoodCount)));
    return order;
}

void KitchenState::PrisonerRecievedObject(PrisonerInteractor&, ExpectedObject, PickableObject& object) {
    auto* tray = dynamic_cast<Tray*>(&object);
    if (!tray) return;
    // The window is given up before he looks for a seat, so the next man need not wait until he
    // has eaten.
    LeaveWindow();
    _isTrayReceived = true;
    // Nobody can take the tray from him until TakeSeatState leaves it on the table.
    tray->SetInteractable(false);
    StopAsking();
    ChangeState(Make<TakeSeatState>(*_prisoner, _kitchen, *tray, _onCompleted));
}

void KitchenState::OnCookWindowDeactivated(KitchenWindow& window) {
    if (&window != _window) return;
    OnExit();
    OnEnter();
}

void KitchenState::LeaveWindow() {
    _subscriptions.Drop(&_kitchen.KitchenWindowsController());
    KitchenWindow* window = std::exchange(_window, nullptr);
    // By now the window may have passed to someone else, whose order must not be cleared.
    if (window && window->AssignedPrisoner() == _prisoner) window->Clear();
}

void KitchenState::LogProgress(const std::string& text) const {
    DTDebug::Log(_prisoner->LogName() + text, DTLogLayers::Cook);
}
