/*
 * Hangs up the handsets and frees the phones once the court is built.
 */
#include "world/facilities/Telephones.h"

#include "foundation/extensions/TransformExtensions.h"

void Phone::ResetHandset() {
    handset->SetParent(handsetContainer, KeepPose::Local);
    TransformExtensions::ResetLocal(*handset);
}

void Telephones::SetAsBuilt(bool isBuilt, bool animated) {
    NeedsFacility::SetAsBuilt(isBuilt, animated);
    if (!isBuilt) return;
    for (Phone* phone : phones) phone->ResetHandset();
    // Done only here, so no phone is on offer before building.
    _freePhones.Reset(phones);
}
