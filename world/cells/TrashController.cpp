/*
 * Shows a random choice of litter pieces and hides them again one at a time.
 */
#include "world/cells/TrashController.h"

#include "foundation/extensions/EnumerableExtensions.h"

void TrashController::SetTrashesActive() {
    const int count = Random::Range(minTrashCount, maxTrashCount + 1);
    _activeTrashes.Reset(EnumerableExtensions::RandomUniqueObjects(trashes, count));
    for (SceneObject* piece : _activeTrashes.Places()) piece->SetActive(true);
}

void TrashController::RemoveRandomTrashObject() {
    // A piece leaves the list as it is hidden, so IsClean turns true with the last one.
    if (SceneObject* piece = _activeTrashes.TakeRandom()) piece->SetActive(false);
}
