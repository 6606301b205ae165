/// A prisoner carries his tray to a free seat, eats and gets up.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonerTaskState.h"

class KitchenRoomController;
class SceneObject;
class Table;
class Tray;

class TakeSeatState final : public PrisonerTaskState {
public:
    TakeSeatState(Prisoner& prisoner, KitchenRoomController& kitchen, Tray& tray, Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;

private:
    void WalkToFreeSeat();
    void SitDown();
    void Eat();
    void StandUp();
    void LeaveTray();

    KitchenRoomController& _kitchen;
    Ref<Tray> _tray;
    Table* _table = nullptr;
    SceneObject* _seat = nullptr;
};
