/*
 * Keeps the two prisoner slots, switches the cell's look between built and not built, and passes
 * the door's status on as the cell's own event.
 */
#include "world/cells/Cell.h"

#include "characters/prisoner/Prisoner.h"
#include "platform/rendering/MeshRenderer.h"
#include "world/doors/Locker.h"

void Cell::SetPrisoner(Prisoner& prisoner) {
    (_firstPrisoner ? _secondPrisoner : _firstPrisoner) = prisoner;
}

void Cell::RemovePrisoner(Prisoner& prisoner) {
    // The other prisoner keeps his slot, so once the first has left, the next SetPrisoner fills
    // the first slot again.
    if (_firstPrisoner == &prisoner) {
        _firstPrisoner = nullptr;
    } else if (_secondPrisoner == &prisoner) {
        _secondPrisoner = nullptr;
    }
}

void Cell::SetInteractionData(const std::optional<BuildingInteractionData>& data) {
    cellDoor->Locker().SetInteractionData(data);
}

void Cell::SetAsBuilt(bool isBuilt, bool animated) {
    if (isBuilt) {
        cellDoor->Init(animated);
        cellDoor->AddObserver(this);
    }
    objectsInsideRenderer->SetMaterial(isBuilt ? objectsInsideBuiltMaterial : objectsInsideNonBuiltMaterial);
    insideWallsRenderer->SetMaterial(isBuilt ? insideWallsBuiltMaterial : insideWallsNonBuiltMaterial);
    closedObject->SetActive(!isBuilt);
}

void Cell::OnDoorStatusChanged(Door&, bool) {
    // The status itself is not passed on; listeners ask IsReady for it.
    OnToggle(*this);
}
