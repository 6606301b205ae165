/*
 * Keeps a list of distinct objects and finds them by need, skipping entries that have become null.
 */
#include "needs/bindings/NeedObjects.h"

#include <algorithm>

#include "platform/core/Lists.h"

bool NeedObjects::Register(INeedObject& needObject) {
    if (Contains(_objects, &needObject)) return false;
    _objects.emplace_back(needObject);
    return true;
}

bool NeedObjects::IsBusy(NeedsTypes type) const {
    return std::ranges::any_of(_objects,
                               [type](const INeedObject* object) { return object && object->IsLockedForNeed(type); });
}

void NeedObjects::SetBusy(NeedsTypes type, bool isBusy) const {
    for (INeedObject* object : _objects) {
        // The return ends the search, so registration order decides which of several matching
        // objects is marked.
        if (object && Contains(object->NeedsTypes(), type)) return object->SetBusy(isBusy);
    }
}
