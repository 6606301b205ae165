/*
 * Copies the idle points into a list of the base type and draws random places from it; points
 * added later are not seen until `Init` runs again.
 */
#include "characters/staff/NPCIdleContext.h"

#include "foundation/extensions/EnumerableExtensions.h"

void BritIdleContext::Init() {
    _interactionObjects.assign(idlePoints.begin(), idlePoints.end());
}

NPCInteractionObject* BritIdleContext::GetRandomActivityObject() const {
    return EnumerableExtensions::RandomObject(_interactionObjects);
}
