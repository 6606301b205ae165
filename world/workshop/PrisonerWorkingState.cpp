/*
 * Leads a prisoner through a shift: to the workshop, into the work clothes, to the stack, and back
 * to the machine with material. Each step passes the next one as its callback, and the machine's
 * product event either starts another trip to the stack or ends the shift. What he holds on the
 * way, namely the machine, a standing place, the material and the clothes, is given back by small
 * release methods. These are called from several exits, so most of them first check or clear their
 * own marker.
 */
#include "world/workshop/PrisonerWorkingState.h"

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "characters/states/PrisonerYesState.h"
#include "characters/suits/PrisonerSuitComponent.h"
#include "foundation/config/production/FactoryType.h"
#include "platform/core/Make.h"
#include "tasks/model/LeftRoomState.h"
#include "tasks/model/PrisonerMovingByContextState.h"
#include "world/collection/PoolableCollectableObject.h"
#include "world/workshop/FactoryMachine.h"
#include "world/workshop/FactoryMaterial.h"
#include "world/workshop/FactoryMaterialsStack.h"

namespace {

PrisonerAnimatorTrigger WorkTriggerOf(FactoryType type) {
    switch (type) {
        case FactoryType::Wood: return PrisonerAnimatorTrigger::WorkingSawmill;
        case FactoryType::Steal: return PrisonerAnimatorTrigger::WorkingMetal;
        case FactoryType::Chip: return PrisonerAnimatorTrigger::WorkingMicrochips;
        // Plastic has no case of its own and shares this one with types not listed.
        default: return PrisonerAnimatorTrigger::WorkingPlastic;
    }
}

} // namespace

PrisonerWorkingState::PrisonerWorkingState(Prisoner& prisoner, FactoryMachine& factoryMachine, PrisonRoom& targetRoom,
                                           SceneObject& playerTransform, PrisonRoom& yardRoom, Callback<> onComplete)
    : PrisonerState(prisoner, false),
      _machine(factoryMachine),
      _workshop(targetRoom),
      _playerTransform(playerTransform),
      _yard(yardRoom),
      _onComplete(std::move(onComplete)) {}

void PrisonerWorkingState::OnEnter() {
    // A dialogue exits the state, which gives the machine up, and enters it again.
    if (!_isFinishing && _machine.State() == FactoryState::Free) _machine.SetWorker(*_prisoner);
    // Reached without the job when the machine is taken or full, or when he was already leaving;
    // he then goes straight to the yard.
    if (!IsWorker()) return Finish();

    _prisoner->SetCurrentNeed(std::nullopt);
    _prisoner->Interactor().ResetInteractionData();
    _prisoner->BehaviorController().SetActionTaskData(std::nullopt);
    _machine.OnProductReleased += {this, &PrisonerWorkingState::OnProductReleased};
    ChangeState(Make<PrisonerYesState>(*_prisoner, _playerTransform, Then(&PrisonerWorkingState::WalkToWorkshop)));
}

void PrisonerWorkingState::OnExit() {
    OnSuspendWithCombat();
    TakeClothesOff();
}

// Gives up the machine, the place and the material but leaves the work clothes on; OnExit takes
// those off as well.
void PrisonerWorkingState::OnSuspendWithCombat() {
    ReleaseMachine();
    ReleaseStackPoint();
    DropMaterial();
    StopAll();
}

void PrisonerWorkingState::OnRehabTerminate() {
    TakeClothesOff();
    DropMaterial();
}

void PrisonerWorkingState::WalkToWorkshop() {
    ChangeState(Make<PrisonerMovingByContextState>(*_prisoner, _workshop, Then(&PrisonerWorkingState::WalkToMachine)));
}

void PrisonerWorkingState::WalkToMachine() {
    WalkTo(_machine.PrisonerTransform().Position(), Then(&PrisonerWorkingState::ReachForClothes));
}

void PrisonerWorkingState::ReachForClothes() {
    ReachFor(_machine.ClothesTransform(), &PrisonerWorkingState::PutClothesOn);
}

void PrisonerWorkingState::PutClothesOn() {
    _machine.SetClothesActive(false);
    _prisoner->SuitComponent().SetWorkingClothesActive(true);
    // Remembers that there is something to take off, since the shift can end before he has
    // changed.
    _isClothesChanged = true;
    WalkToStack();
}

void PrisonerWorkingState::WalkToStack() {
    _stackPoint = _machine.MaterialsStack().GetFreeTransform();
    // With no place free, he walks to the stack itself.
    const SceneObject& place = _stackPoint ? *_stackPoint : _machine.MaterialsStack().Node();
    WalkTo(place.Position(), Then(&PrisonerWorkingState::ReachForMaterial));
}

void PrisonerWorkingState::ReachForMaterial() {
    ReachFor(_machine.MaterialsStack().Node(), &PrisonerWorkingState::CarryMaterial);
}

void PrisonerWorkingState::CarryMaterial() {
    _material = _machine.MaterialsStack().GetMaterials();
    _prisoner->Interactor().PickUpObject(*_material);
    // He needs the place only while reaching, so it is freed for the next worker before he walks
    // back.
    ReleaseStackPoint();
    WalkTo(_machine.PrisonerTransform().Position(), Then(&PrisonerWorkingState::Work),
           PrisonerAnimatorTrigger::MovingWithTray);
}

void PrisonerWorkingState::Work() {
    _prisoner->Node().SetRotation(_machine.PrisonerTransform().Rotation());
    _prisoner->Interactor().RemoveCurrentObject();
    // Clearing the pointer tells DropMaterial that nothing is left in his hands.
    std::exchange(_material, nullptr)->Node().Get<PoolableCollectableObject>().Collect();
    _machine.StartWorking();
    Play(WorkTriggerOf(_machine.FactoryType()));
}

void PrisonerWorkingState::OnProductReleased(bool isFull) {
    // He keeps the machine between iterations, though it stands idle until he returns with more
    // material.
    if (!isFull) return WalkToStack();
    ReleaseMachine();
    Finish();
}

void PrisonerWorkingState::Finish() {
    // Set before leaving, so that entering the state again continues the way out instead of
    // claiming the machine anew.
    _isFinishing = true;
    TakeClothesOff();
    ChangeState(Make<LeftRoomState>(*_prisoner, _yard, Then(&PrisonerWorkingState::OnLeftWorkshop)));
}

void PrisonerWorkingState::OnLeftWorkshop() {
    _prisoner->SetCurrentNeed(std::nullopt);
    _onComplete();
}

void PrisonerWorkingState::ReachFor(const SceneObject& object, void (PrisonerWorkingState::*onTaken)()) {
    Face(object.Position());
    const auto ifStillWorker = [this, onTaken] {
        // The machine may have been given up during the animation, in which case the chain of
        // steps ends here.
        if (IsWorker()) (this->*onTaken)();
    };
    Play(PrisonerAnimatorTrigger::TakeObject, {this, ifStillWorker});
}

bool PrisonerWorkingState::IsWorker() const {
    return _machine.Worker() == _prisoner;
}

void PrisonerWorkingState::ReleaseMachine() {
    // Once he has given it up, it may be somebody else's.
    if (!IsWorker()) return;
    // Detached before he resigns, so that the next worker's products do not call this state.
    _machine.OnProductReleased -= {this, &PrisonerWorkingState::OnProductReleased};
    _machine.SetClothesActive(true);
    _machine.RemoveWorker();
}

void PrisonerWorkingState::ReleaseStackPoint() {
    _machine.MaterialsStack().SetTransformFree(std::exchange(_stackPoint, nullptr));
}

void PrisonerWorkingState::TakeClothesOff() {
    // Both Finish and OnExit come here; the cleared flag makes the second call do nothing.
    if (std::exchange(_isClothesChanged, false)) _prisoner->SuitComponent().SetWorkingClothesActive(false);
}

void PrisonerWorkingState::DropMaterial() {
    if (std::exchange(_material, nullptr)) _prisoner->Interactor().DropCurrentObject();
}
