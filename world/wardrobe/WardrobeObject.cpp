/*
 * Changes the prisoner before raising the event, so listeners already see the new state through
 * IsBusy.
 */
#include "world/wardrobe/WardrobeObject.h"

#include "characters/prisoner/Prisoner.h"

void WardrobeObject::Assign(Prisoner& prisoner) {
    if (IsBusy()) return;
    _assignedPrisoner = prisoner;
    OnBusyStateChanged(true);
}

void WardrobeObject::Clear() {
    if (!IsBusy()) return;
    _assignedPrisoner = nullptr;
    OnBusyStateChanged(false);
}
