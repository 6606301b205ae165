#include "world/rooms/CellsRoomController.h"

#include "MainGatesLever.h"

void CellsRoomController::Init() {
    PrisonerRoom::Init();
    mainGatesLever->SetOpenedStatus(false);
}

void CellsRoomController::SetupAreas() {
    _areas = {toYardIdleContext, toShowerIdleContext, toMediaIdleContext};
}
