/// The shower room: its line, washbasins and cabins.
#pragma once

#include "platform/core/Event.h"
#include "world/places/FreeList.h"
#include "world/rooms/PrisonRoom.h"

class QueueController;
class ShowerCabin;

// Lends out washbasins and cabins. Whoever takes one must give it back through the matching
// release method, or it stays out of use until the next Init.
class ShowerRoomController final : public PrisonRoom {
public:
    Required<::QueueController> queueController{"queueController"};
    /// Where a prisoner stands to shave, facing the mirror.
    std::vector<SceneObject*> washbasins;
    Required<PrisonersCollectionArea> toCellsArea{"toCellsArea"};
    std::vector<ShowerCabin*> showerCabins;
    /// The serving point.
    Required<SceneObject> prisonerTransform{"prisonerTransform"};

    // Raised after the basin is back in the list, so a listener can take it straight away. Cabins
    // have no such event.
    Event<> OnWashbasinFree;

    ::QueueController& QueueController() const { return *queueController; }
    PrisonersCollectionArea& ToCellsArea() const { return *toCellsArea; }
    SceneObject& PrisonerTransform() const { return *prisonerTransform; }

    void Init() override;
    // Null when all are taken; OnWashbasinFree tells when to try again.
    SceneObject* GetFreeWashbasin() { return _freeWashbasins.TakeRandom(); }
    void ReleaseWashbasin(SceneObject* washbasin);
    ShowerCabin* GetFreeShowerCabin() { return _freeShowerCabins.TakeRandom(); }
    // A cabin that is already free isn't added twice.
    void ReleaseShowerCabin(ShowerCabin* showerCabin) { _freeShowerCabins.GiveOnce(showerCabin); }

protected:
    void SetupAreas() override;

private:
    FreeList<SceneObject> _freeWashbasins;
    FreeList<ShowerCabin> _freeShowerCabins;
};
