#include "world/rooms/WorkShopController.h"

#include "platform/rendering/MeshRenderer.h"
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
    for (MeshRenderer* renderer : metalPartsRenderers) renderer->SetMaterial(metalMaterial);
    for (MeshRenderer* renderer : wallPartsRenderers) renderer->SetMaterial(wallMaterial);
    for (SceneObject* object : notBuiltObjects) object->SetActive(false);
    for (SceneObject* object : builtObjects) {
        object->SetLocalScale(Vec3(1));
        object->SetActive(true);
    }
    door->SetLockedStatus(true, false);
    SendBuiltEvent(*this);
}
