#include "world/facilities/Buffet.h"

#include "platform/rendering/MeshRenderer.h"

void Buffet::SetAsBuilt(bool isBuilt, bool animated) {
    DoorBuildableObject::SetAsBuilt(isBuilt, animated);
    for (const Surface* surface : {&ceiling, &floor, &wall, &objects, &metalObjects, &otherObjects}) {
        for (MeshRenderer* renderer : surface->renderers) {
            renderer->SetMaterial(isBuilt ? surface->builtMaterial : surface->nonBuiltMaterial);
        }
    }
}
