/*
 * Lays objects into slots in the order in which they come, the count so far being the next slot's
 * index. Disposing only hides the rack; the list stays readable until the next Init clears it.
 */
#include "player/objects/FactoryResourcesContainer.h"

#include "foundation/extensions/TransformExtensions.h"
#include "player/objects/PickableObject.h"

void FactoryResourcesContainer::Init() {
    _objects.clear();
    Node().SetActive(true);
}

void FactoryResourcesContainer::Dispose() {
    Node().SetActive(false);
}

void FactoryResourcesContainer::PutObject(PickableObject& object) {
    object.OnPicked();
    object.Node().SetParent(containers.at(_objects.size()));
    TransformExtensions::ResetLocalPosition(object.Node());
    TransformExtensions::ResetLocalRotation(object.Node());
    _objects.emplace_back(object);
}
