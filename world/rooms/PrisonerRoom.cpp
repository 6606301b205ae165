/*
 * Passes the room's head count and its arrivals and departures on to the idle context.
 */
#include "world/rooms/PrisonerRoom.h"

#include "characters/prisoner/Prisoner.h"
#include "world/places/PrisonerIdleStateContext.h"

int PrisonerRoom::UnitsInRoom() const {
    return idleStateContext ? Count(idleStateContext->ContextPrisoners()) : 0;
}

void PrisonerRoom::AddUnit(INeedSource& unit) {
    // A unit that isn't a prisoner gives null here and is ignored.
    auto* prisoner = dynamic_cast<Prisoner*>(&unit);
    if (prisoner && idleStateContext) idleStateContext->AddPrisoner(*prisoner);
}

void PrisonerRoom::RemoveUnit(INeedSource& unit) {
    auto* prisoner = dynamic_cast<Prisoner*>(&unit);
    if (prisoner && idleStateContext) idleStateContext->RemovePrisoner(*prisoner);
}
