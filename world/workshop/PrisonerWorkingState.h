/// A prisoner walks to his machine, works it until its container is full, and goes back to the yard.
#pragma once

#include "characters/states/PrisonerState.h"

// Declares the state that takes a prisoner through one job at a machine, split into small private
// steps for walking, clothes, material and work. The steps share the machine, both rooms and a few
// progress fields, so an interruption at any point has to reckon with what those fields hold.
class FactoryMachine;
class FactoryMaterial;
class PrisonRoom;
class Prisoner;
class SceneObject;

class PrisonerWorkingState final : public PrisonerState, public ICombatSuspendable, public IRehabTerminable {
public:
    /// The machine must have him as its worker already.
    PrisonerWorkingState(Prisoner& prisoner, FactoryMachine& factoryMachine, PrisonRoom& targetRoom,
                         SceneObject& playerTransform, PrisonRoom& yardRoom, Callback<> onComplete);

    bool IsBusy() const override { return false; }
    // Fixed at InCell, even while he is in the workshop.
    StateType Location() const override { return StateType::InCell; }
    void OnEnter() override;
    void OnExit() override;
    void OnSuspendWithCombat() override;
    // The interrupted step is not resumed; after a fight the job goes straight to finishing.
    void OnContinueAfterCombat() override { Finish(); }
    void OnRehabTerminate() override;

private:
    void WalkToWorkshop();
    void WalkToMachine();
    void ReachForClothes();
    void PutClothesOn();
    void WalkToStack();
    void ReachForMaterial();
    void CarryMaterial();
    void Work();
    void OnProductReleased(bool isFull);
    void Finish();
    void OnLeftWorkshop();

    // The caller passes the next step as a member pointer, so one routine can serve different
    // objects.
    void ReachFor(const SceneObject& object, void (PrisonerWorkingState::*onTaken)());
    bool IsWorker() const;
    void ReleaseMachine();
    void ReleaseStackPoint();
    void TakeClothesOff();
    void DropMaterial();

    // Held by reference, so the machine must outlive this state.
    FactoryMachine& _machine;
    PrisonRoom& _workshop;
    SceneObject& _playerTransform;
    PrisonRoom& _yard;
    Callback<> _onComplete;
    bool _isClothesChanged = false;
    bool _isFinishing = false;
    // Starts null, so cleanup must allow for an exit before one is set.
    SceneObject* _stackPoint = nullptr;
    Ref<FactoryMaterial> _material;
};
