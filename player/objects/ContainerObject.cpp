/*
 * Keeps the held objects in a list whose length picks the next slot and whose end is the next to
 * be taken.
 */
#include "player/objects/ContainerObject.h"

#include "foundation/extensions/TransformExtensions.h"

void ContainerObject::PutObject(PickableObject& object) {
    // With two objects inside this is slot 2, the third; on a full container `at` throws before
    // anything has changed.
    object.Node().SetParent(containers.at(_objects.size()), KeepPose::Local);
    TransformExtensions::ResetLocal(object.Node());
    _objects.emplace_back(object);
    object.OnPicked();
}

void ContainerObject::RemoveObject(PickableObject& object) {
    RemoveFirst(_objects, &object);
}

PickableObject* ContainerObject::GetFirstObject() const {
    return _objects.empty() ? nullptr : _objects.back().Get();
}
