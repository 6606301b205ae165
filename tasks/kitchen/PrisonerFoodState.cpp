/*
 * Runs the meal as two inner states in turn: the walk to the kitchen's collection area, then
 * KitchenState, whose end completes the need. A fight is left to the inner state if it can be
 * suspended; otherwise this state exits and later enters from the beginning.
 */
#include "tasks/kitchen/PrisonerFoodState.h"

#include <utility>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "foundation/patterns/IState.h"
#include "platform/core/Make.h"
#include "player/dialogues/DialogueData.h"
#include "tasks/kitchen/KitchenState.h"
#include "tasks/transit/TransitionToIdleContextState.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/rooms/KitchenRoomController.h"

PrisonerFoodState::PrisonerFoodState(Prisoner& prisoner, KitchenRoomController& kitchen,
                                     PrisonersCollectionArea& toKitchenArea, const DialogueData* dialogueData,
                                     Callback<> onCompleted)
    : ResumableTaskState(prisoner, std::move(onCompleted)),
      _kitchen(kitchen),
      _toKitchenArea(toKitchenArea),
      _dialogueData(dialogueData) {}

void PrisonerFoodState::OnEnter() {
    _prisoner->Interactor().SetDialogueData(_dialogueData);
    ShowNeed();
    ChangeState(Make<TransitionToIdleContextState>(*_prisoner, _toKitchenArea, _prisoner->BehaviorController(),
                                                   Then(&PrisonerFoodState::OnArrivedToKitchen),
                                                   /*updateNeedInCompleted=*/false, /*withDelay=*/true));
}

void PrisonerFoodState::OnExit() {
    HideNeed();
    ResumableTaskState::OnExit();
}

void PrisonerFoodState::OnSuspendWithCombat() {
    // The cast gives null both for an inner state that cannot be suspended and for none at all, so
    // either case leads to a full exit.
    auto* inner = dynamic_cast<ICombatSuspendable*>(CurrentState().get());
    inner ? inner->OnSuspendWithCombat() : OnExit();
}

void PrisonerFoodState::OnContinueAfterCombat() {
    auto* inner = dynamic_cast<ICombatSuspendable*>(CurrentState().get());
    // With no suspendable inner state to resume, he sets out for the kitchen again, need and
    // dialogue included.
    inner ? inner->OnContinueAfterCombat() : OnEnter();
}

void PrisonerFoodState::OnArrivedToKitchen() {
    ChangeState(Make<KitchenState>(*_prisoner, _dialogueData, _kitchen, Then(&PrisonerFoodState::CompleteNeed)));
}
