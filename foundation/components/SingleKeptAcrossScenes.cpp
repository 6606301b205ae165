/*
 * The first component to be created claims the static reference, and later ones destroy their own
 * objects.
 */
#include "foundation/components/SingleKeptAcrossScenes.h"

void SingleKeptAcrossScenes::WhenCreated() {
    // Returns before anything is marked as kept or shared, so a duplicate never reaches the
    // sharables on its object.
    if (_single) return Node().Destroy();
    _single = this;
    Node().KeepAcrossLoads();
    for (ISharable* sharable : Node().FindAll<ISharable>()) sharable->SetAsShared();
}
