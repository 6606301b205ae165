#include "characters/staff/NPCIdleContext.h"

#include "EnumerableExtensions.h"

void BritIdleContext::Init() {
    _interactionObjects.assign(idlePoints.begin(), idlePoints.end());
}

NPCInteractionObject* BritIdleContext::GetRandomActivityObject() const {
    return EnumerableExtensions::RandomObject(_interactionObjects);
}
