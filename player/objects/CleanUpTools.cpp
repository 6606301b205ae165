/*
 * Puts the bucket and the mop back into their containers before the base class lets go of the
 * object, so that both parts leave the hands and travel with it as one.
 */
#include "player/objects/CleanUpTools.h"

#include "foundation/extensions/TransformExtensions.h"

void CleanUpTools::Reassemble() {
    bucket->SetParent(bucketContainer);
    TransformExtensions::ResetLocal(*bucket);
    mop->SetParent(mopContainer);
    TransformExtensions::ResetLocal(*mop);
}

void CleanUpTools::Throw(Vec3 direction) {
    Reassemble();
    PickableObject::Throw(direction);
}

void CleanUpTools::FallDown() {
    Reassemble();
    PickableObject::FallDown();
}
