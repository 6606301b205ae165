/*
 * Carries out a granted wish in three stages. TakeObject uses up, puts on or keeps what the task
 * needs, WishCompletedState plays the thanks, and StartActivity then enters the state that belongs
 * to the task. Each activity ends in Complete, which empties his hands and calls back. _isThanking
 * separates the first two stages from the third: an exit during the thanks reverts what he put on,
 * while a later one leaves that to the activity.
 */
#include "characters/yard/PerformTaskActionState.h"

#include <stdexcept>

#include "characters/interaction/PrisonerInteractor.h"
#include "characters/looks/PrisonerSkinChanger.h"
#include "characters/prisoner/Prisoner.h"
#include "characters/states/WishCompletedState.h"
#include "characters/suits/PrisonerSuitComponent.h"
#include "player/objects/Parcel.h"
#include "player/objects/Supplies.h"
#include "tasks/post/TelephoneState.h"
#include "tasks/yard/AttackBagState.h"
#include "tasks/yard/HorizontalBarsState.h"
#include "tasks/yard/PlayBasketballState.h"
#include "tasks/yard/PlayGuitarState.h"
#include "tasks/yard/PushUpState.h"
#include "tasks/yard/ReadBookState.h"
#include "tasks/yard/ThrowDartsState.h"
#include "world/collection/CollectableObject.h"
#include "world/inventory/InventoryController.h"
#include "world/rooms/PrisonController.h"

namespace {

// Accepts null, so callers can pass on the result of a failed cast or an item that the inventory
// does not have.
void Collect(PickableObject* object) {
    if (object) object->Node().Get<CollectableObject>().Collect();
}

} // namespace

PerformTaskActionState::PerformTaskActionState(Prisoner& prisoner, SceneObject& player,
                                               PrisonController& prisonController,
                                               InventoryController& inventoryController, ActionTaskType taskType,
                                               Callback<> onComplete)
    : PrisonerState(prisoner, false),
      _player(player),
      _prisonController(prisonController),
      _inventoryController(inventoryController),
      _taskType(taskType),
      _onComplete(std::move(onComplete)) {}

void PerformTaskActionState::OnEnter() {
    PickableObject* kept = TakeObject();
    // Set only after the taking has succeeded and before the thanks begin, so that an exit undoes
    // exactly a completed taking.
    _isThanking = true;
    ChangeState(Make<WishCompletedState>(*_prisoner, StateType::InKitchen, _player,
                                         Then(&PerformTaskActionState::StartActivity), kept));
}

void PerformTaskActionState::OnExit() {
    _prisoner->SetCurrentNeed(std::nullopt);
    StopAll();
    if (std::exchange(_isThanking, false)) UndoTaking();
}

// Tasks whose object stays in use return it with his hands untouched; the others fall through to
// the end, where his hands are emptied and null is returned.
PickableObject* PerformTaskActionState::TakeObject() {
    PrisonerInteractor& interactor = _prisoner->Interactor();
    PickableObject* held = interactor.CurrentObject();
    switch (_taskType) {
        case ActionTaskType::Read:
        case ActionTaskType::PlayGuitar:
        case ActionTaskType::Basketball: return held;
        // The gloves come from the inventory and not from his hands, so the held object plays no
        // part here.
        case ActionTaskType::Boxing: SetWearingGloves(true); return _inventoryController.BoxingGloves();
        case ActionTaskType::HorizontalBars:
        case ActionTaskType::Barbells:
            // If he holds something other than bandages the cast gives null and nothing is
            // collected, but the bandage on his body is shown all the same.
            Collect(dynamic_cast<Bandages*>(held));
            _prisoner->SkinChanger().SetBandageActive(true);
            break;
        case ActionTaskType::Parcel:
            if (auto* parcel = dynamic_cast<Parcel*>(held)) parcel->Collect();
            break;
        case ActionTaskType::CallOnPhone: Collect(_inventoryController.TelephoneCard()); break;
        case ActionTaskType::Darts: Collect(_inventoryController.DartBox()); break;
        // Thrown before his hands are emptied and before _isThanking is set, so an unknown task
        // leaves nothing to undo.
        default: throw std::out_of_range("_taskType");
    }
    interactor.RemoveCurrentObject();
    return nullptr;
}

// Reverts his looks and drops what he holds. It does not reverse a Collect: a telephone card or
// dart box stays collected.
void PerformTaskActionState::UndoTaking() {
    if (_taskType == ActionTaskType::Boxing) SetWearingGloves(false);
    if (_taskType == ActionTaskType::HorizontalBars || _taskType == ActionTaskType::Barbells)
        _prisoner->SkinChanger().SetBandageActive(false);
    _prisoner->Interactor().DropCurrentObject();
}

// He goes on holding the real gloves, hidden, while those of his suit are shown.
void PerformTaskActionState::SetWearingGloves(bool isWearing) {
    // Without gloves in the inventory the suit's own pair is still switched.
    if (BoxingGloves* gloves = _inventoryController.BoxingGloves()) {
        if (isWearing) gloves->SetState(CollectableObjectState::NotActive);
        gloves->Node().SetActive(!isWearing);
    }
    _prisoner->SuitComponent().SetBoxingGlovesActive(isWearing);
}

void PerformTaskActionState::StartActivity() {
    // Cleared first, so that an exit from here on no longer runs UndoTaking.
    _isThanking = false;
    Prisoner& prisoner = *_prisoner;
    const PrisonController& prison = _prisonController;
    const Callback<> done = Then(&PerformTaskActionState::Complete);
    // This has to cover the same tasks as TakeObject. One that is handled there but not here would
    // end the thanks with neither an activity nor a callback.
    switch (_taskType) {
        case ActionTaskType::Read: return ChangeState(Make<ReadBookState>(prisoner, done));
        case ActionTaskType::PlayGuitar: return ChangeState(Make<PlayGuitarState>(prisoner, done));
        case ActionTaskType::HorizontalBars:
            return ChangeState(Make<HorizontalBarsState>(prisoner, prison.HorizontalBarCourt(), done));
        case ActionTaskType::Barbells: return ChangeState(Make<PushUpState>(prisoner, prison.BarbellsCourt(), done));
        case ActionTaskType::Boxing:
            return ChangeState(Make<AttackBagState>(prisoner, prison.PunchingBagsCourt(), done));
        case ActionTaskType::Basketball:
            return ChangeState(Make<PlayBasketballState>(prisoner, prison.BasketballCourt(), done));
        case ActionTaskType::CallOnPhone: return ChangeState(Make<TelephoneState>(prisoner, prison.Telephones(), done));
        case ActionTaskType::Darts: return ChangeState(Make<ThrowDartsState>(prisoner, prison.Darts(), done));
        // A parcel was already collected in TakeObject and has no activity, so he completes
        // straight after the thanks.
        case ActionTaskType::Parcel: return Complete();
    }
}

void PerformTaskActionState::Complete() {
    // Dropped before the callback, which may move him on to another state.
    _prisoner->Interactor().DropCurrentObject();
    _onComplete();
}
