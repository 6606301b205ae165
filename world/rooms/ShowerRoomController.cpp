/*
 * Refills the free lists at Init and announces washbasins that come back.
 */
#include "world/rooms/ShowerRoomController.h"

void ShowerRoomController::Init() {
    PrisonRoom::Init();
    _freeWashbasins.Reset(washbasins);
    _freeShowerCabins.Reset(showerCabins);
}

void ShowerRoomController::ReleaseWashbasin(SceneObject* washbasin) {
    // Giving back a basin that is already free raises no event.
    if (_freeWashbasins.GiveOnce(washbasin)) OnWashbasinFree();
}

void ShowerRoomController::SetupAreas() {
    _areas = {toCellsArea};
}
