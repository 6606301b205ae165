#include "world/rooms/WorkShopController.h"

#include "foundation/extensions/RendererExtensions.h"
#include "world/construction/BuildingAnimator.h"
#include "world/doors/Door.h"

void WorkShopController::SetAsBuilt(bool isBuilt, bool animated) {
    if (!isBuilt) {
        door->SetLockedStatus(false, false);
    } else if (animated) {
        animator->OnBuiltComplete += {this, &WorkShopController::CompleteBuilding};
        animator->PlayBuilt();
    } else {
        CompleteBuilding();
    }
}

void WorkShopController::SetupAreas() {
    _areas = {toYardIdleContext};
}

void WorkShopController::CompleteBuilding() {
    animator->OnBuiltComplete -= {this, &WorkShopController::CompleteBuilding};
    // After a purchase too: the machines and the floor lines would otherwise keep their site look until the next
    // start, when the restore gives them their own.
    RendererArrayExtension::SetMaterial(metalPartsRenderers, metalMaterial);
    RendererArrayExtension::SetMaterial(wallPartsRenderers, wallMaterial);
    for (SceneObject* object : notBuiltObjects) object->SetActive(false);
    for (SceneObject* object : builtObjects) {
        object->SetLocalScale(Vec3(1));
        object->SetActive(true);
    }
    door->SetLockedStatus(true, false);
    SendBuiltEvent(*this);
}
