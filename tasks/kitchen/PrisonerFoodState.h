/// A hungry prisoner walks to the kitchen and has his meal.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonerTaskState.h"

class KitchenRoomController;
class PrisonersCollectionArea;
struct DialogueData;

class PrisonerFoodState final : public ResumableTaskState {
public:
    PrisonerFoodState(Prisoner& prisoner, KitchenRoomController& kitchen, PrisonersCollectionArea& toKitchenArea,
                      const DialogueData* dialogueData, Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;
    // Both combat calls ask the inner state first, since it alone knows how far the meal has got.
    void OnSuspendWithCombat() override;
    void OnContinueAfterCombat() override;

private:
    // Called when the walk is over; KitchenState takes the place of the transition state.
    void OnArrivedToKitchen();

    KitchenRoomController& _kitchen;
    PrisonersCollectionArea& _toKitchenArea;
    const DialogueData* _dialogueData;
};
