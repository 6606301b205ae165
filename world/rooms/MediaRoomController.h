/// The television room. It locks its own needs while it is busy or full.
#pragma once

#include "needs/contracts/INeedObject.h"
#include "world/places/FreeList.h"
#include "world/rooms/PrisonerRoom.h"

class MediaRoomController final : public PrisonerRoom, public INeedObject {
public:
    std::vector<SceneObject*> seats;
    Required<PrisonersCollectionArea> toCellsArea{"toCellsArea"};
    std::vector<SceneObject*> gamepads;

    PrisonersCollectionArea& ToCellsArea() const { return *toCellsArea; }

    void Init() override;
    /// Null when no seat is free.
    SceneObject* ReserveSeat();
    SceneObject* ClaimReservedSeat(SceneObject* seat);
    void CancelReservation(SceneObject* seat);
    SceneObject* GetFreeSeat() { return _freeSeats.TakeRandom(); }
    /// Ignored for a seat that is free or reserved.
    void ReleaseSeat(SceneObject* seat);
    /// Always the first; it stays in the list.
    SceneObject* GetGamepad() const;
    void ReturnGamepad(SceneObject* gamepad) { _gamepads.GiveOnce(gamepad); }

    std::vector<::NeedsTypes> NeedsTypes() const override { return GetNeeds(); }
    void SetBusy(bool isBusy) override { _isBusy = isBusy; }
    bool IsLockedForNeed(::NeedsTypes need) const override;

protected:
    void SetupAreas() override;

private:
    FreeList<SceneObject> _freeSeats;
    FreeList<SceneObject> _gamepads;
    std::vector<SceneObject*> _reservedSeats;
    bool _isBusy = false;
};
