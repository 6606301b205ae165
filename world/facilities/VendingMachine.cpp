/*
 * Tracks availability and makes products at the machine's own position.
 */
#include "world/facilities/VendingMachine.h"

#include "player/objects/PickableObject.h"

void VendingMachine::SetAvailability(bool isAvailable) {
    _isAvailable = isAvailable;
    // Raised on every call with true, even if nothing changed.
    if (isAvailable) OnObjectAvailable();
}

SceneObject& VendingMachine::GetProduct() {
    auto& product = productPrefab.Instantiate<PickableObject>();
    product.Node().SetPosition(Node().Position());
    product.OnPicked();
    return product.Node();
}
