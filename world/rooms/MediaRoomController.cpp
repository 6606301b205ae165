/*
 * Lends seats and gamepads from free lists that Init fills. A seat is either taken at once or
 * reserved first, then claimed or cancelled.
 */
#include "world/rooms/MediaRoomController.h"

void MediaRoomController::Init() {
    PrisonerRoom::Init();
    _freeSeats.Reset(seats);
    _gamepads.Reset(gamepads);
}

SceneObject* MediaRoomController::ReserveSeat() {
    SceneObject* seat = _freeSeats.TakeRandom();
    if (seat) _reservedSeats.push_back(seat);
    return seat;
}

SceneObject* MediaRoomController::ClaimReservedSeat(SceneObject* seat) {
    // Ends the reservation without freeing the seat, so ReleaseSeat will accept it later.
    RemoveFirst(_reservedSeats, seat);
    return seat;
}

void MediaRoomController::CancelReservation(SceneObject* seat) {
    // A seat that isn't reserved is left alone, so cancelling twice can't free it twice.
    if (RemoveFirst(_reservedSeats, seat)) _freeSeats.Give(seat);
}

void MediaRoomController::ReleaseSeat(SceneObject* seat) {
    if (!Contains(_reservedSeats, seat)) _freeSeats.GiveOnce(seat);
}

SceneObject* MediaRoomController::GetGamepad() const {
    return _gamepads.IsEmpty() ? nullptr : _gamepads.Places().front();
}

bool MediaRoomController::IsLockedForNeed(::NeedsTypes need) const {
    return Contains(GetNeeds(), need) && (_isBusy || _freeSeats.IsEmpty());
}

void MediaRoomController::SetupAreas() {
    _areas = {toCellsArea};
}
