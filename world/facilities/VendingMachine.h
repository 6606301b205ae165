/// The yard's vending machine.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Template.h"
#include "world/facilities/Facility.h"

class VendingMachine final : public Facility {
public:
    Template productPrefab;
    Ref<SceneObject> prisonerPoint;

    // Signals availability only; there is no event for running out.
    Event<> OnObjectAvailable;

    SceneObject* PrisonerPoint() const { return prisonerPoint; }
    bool IsAvailable() const { return _isAvailable; }
    void SetAvailability(bool isAvailable);
    /// A new product, already picked.
    SceneObject& GetProduct();

private:
    // Starts true without raising OnObjectAvailable, so a late or early listener should also ask
    // IsAvailable.
    bool _isAvailable = true;
};
