/// A prisoner queues, orders at a serving window, and takes his tray to a table.
#pragma once

#include <string>

#include "characters/interaction/ExpectedObject.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "tasks/kitchen/FoodTaskData.h"
#include "tasks/model/QueueingTaskState.h"

class KitchenRoomController;
class KitchenWindow;
class PickableObject;
struct DialogueData;

class KitchenState final : public QueueingTaskState, public IPrisonerObjectsInteractorObserver {
public:
    KitchenState(Prisoner& prisoner, const DialogueData* dialogueData, KitchenRoomController& kitchen,
                 Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;
    void OnContinueAfterCombat() override;

private:
    void OnTurnCame() override;
    void PrisonerRecievedObject(PrisonerInteractor& receiver, ExpectedObject expected, PickableObject& object) override;
    void MoveToWindow(KitchenWindow& window);
    void PlaceOrder();
    // Never an empty list, so a tray always has something to be filled with.
    FoodDataList GenerateOrder() const;
    void OnCookWindowDeactivated(KitchenWindow& window);
    // Can be called at any stage, even twice: without a window it only stops listening to the
    // controller.
    void LeaveWindow();
    void LogProgress(const std::string& text) const;

    const DialogueData* _dialogueData;
    KitchenRoomController& _kitchen;
    // Set when a window is assigned, before he reaches it, and null again once he has left.
    KitchenWindow* _window = nullptr;
    // Stays true once set, and decides whether a return from combat completes the state or starts
    // it over.
    bool _isTrayReceived = false;
};
