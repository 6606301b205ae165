/*
 * Finds the prisoner a seat, puts his tray on the table, lets him eat it empty and gets him up
 * again. Each step starts the next through a callback, and the eating itself is an inner EatState
 * that works through the tray piece by piece. Seat and tray are given back in OnExit alone, so a
 * finished meal and an interrupted one are cleared up in the same way.
 */
#include "tasks/kitchen/TakeSeatState.h"

#include <utility>

#include "characters/behavior/IPrisonerState.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "foundation/config/prisoners/WishConfig.h"
#include "platform/core/Make.h"
#include "player/objects/PickableObject.h"
#include "player/objects/Tray.h"
#include "world/collection/CollectableObject.h"
#include "world/kitchen/Table.h"
#include "world/rooms/KitchenRoomController.h"

namespace {

/// Seconds between two looks for a free seat.
constexpr float SeatRetryDelay = 0.5f;

/// He eats what is on his tray, one piece after another.
class EatState final : public PrisonerTaskState {
public:
    EatState(Prisoner& prisoner, Tray& tray, Callback<> onCompleted)
        : PrisonerTaskState(prisoner, std::move(onCompleted)), _tray(tray) {}

    void OnEnter() override {
        Play(Trigger::Eating);
        TakeNextFood();
    }

private:
    void TakeNextFood() {
        _food = _tray->GetFirstObject();
        // With two pieces on the tray he eats twice, and the third look finds nothing and ends the
        // meal; an empty tray ends it at once.
        if (!_food) return _onCompleted();
        StartCountdown(_prisoner->WishConfig().eatingOneFoodTime, Then(&EatState::OnEaten));
    }

    void OnEaten() {
        // Taken off the tray before the next look, which would otherwise find the same piece
        // again.
        _tray->RemoveObject(*_food);
        _food->Node().Get<CollectableObject>().Collect();
        TakeNextFood();
    }

    Ref<Tray> _tray;
    Ref<PickableObject> _food;
};

} // namespace

TakeSeatState::TakeSeatState(Prisoner& prisoner, KitchenRoomController& kitchen, Tray& tray, Callback<> onCompleted)
    : PrisonerTaskState(prisoner, std::move(onCompleted), {true, StateType::InKitchen}),
      _kitchen(kitchen),
      _tray(tray) {}

void TakeSeatState::OnEnter() {
    StandIdle();
    WalkToFreeSeat();
}

void TakeSeatState::OnExit() {
    PrisonerTaskState::OnExit();
    SetSeated(false);
    // He may be stopped while still looking for a seat, and then there is none to free.
    if (_seat) _table->SetSeatFree(std::exchange(_seat, nullptr), true);
    DropHeldObject();
    LeaveTray();
}

void TakeSeatState::WalkToFreeSeat() {
    _table = _kitchen.GetFreeTable();
    // A full room is no failure: he stands with his tray and looks again until a table turns up.
    if (!_table) return StartCountdown(SeatRetryDelay, Then(&TakeSeatState::WalkToFreeSeat));
    _seat = _table->GetFreeSeat();
    _tray->SetSeat(*_table, *_seat);
    // Taken before he walks, so that nobody else picks the same seat in the meantime.
    _table->SetSeatFree(_seat, false);
    WalkTo(_seat->Position(), Then(&TakeSeatState::SitDown), Trigger::MovingWithTray);
}

void TakeSeatState::SitDown() {
    StandIdle();
    SetSeated(true);
    SnapTo(*_seat);
    Play(Trigger::SitDownForTable,
         {this, [this] {
              // The tray leaves his hands at an event during this animation, and he eats only
              // after its end, when the food is already on the table.
              Play(Trigger::LeaveTray, Then(&TakeSeatState::Eat),
                   At(AnimationEvent::LeaveObject, {this, [this] {
                                                        _table->ClearPlace(_seat);
                                                        _tray->SetupOnTable();
                                                        _prisoner->Interactor().RemoveCurrentObject();
                                                    }}));
          }});
}

void TakeSeatState::Eat() {
    ChangeState(Make<EatState>(*_prisoner, *_tray, Then(&TakeSeatState::StandUp)));
}

void TakeSeatState::StandUp() {
    Play(Trigger::StandUpFromTable, _onCompleted);
}

// Also when his meal is cut short: a tray that is not left lying is never cleared away.
void TakeSeatState::LeaveTray() {
    // Clearing the pointer below makes a second call do nothing, so a tray is left only once.
    if (!_tray) return;
    _tray->SetInteractable(true);
    _tray->SetState(CollectableObjectState::Leaved);
    _tray = nullptr;
}
