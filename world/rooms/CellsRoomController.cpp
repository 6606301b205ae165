/*
 * Adds the cell block's own setup to the base room: the lever starts in the closed state, and
 * three collection areas are listed.
 */
#include "world/rooms/CellsRoomController.h"

#include "player/devices/MainGatesLever.h"

void CellsRoomController::Init() {
    PrisonerRoom::Init();
    mainGatesLever->SetOpenedStatus(false);
}

void CellsRoomController::SetupAreas() {
    // Assigns the whole list, so a repeated call adds no duplicates.
    _areas = {toYardIdleContext, toShowerIdleContext, toMediaIdleContext};
}
