/*
 * Passes the built state to the door base, then gives each surface the matching material, at once
 * even when animated.
 */
#include "world/facilities/Buffet.h"

#include "foundation/extensions/RendererExtensions.h"

void Buffet::SetAsBuilt(bool isBuilt, bool animated) {
    DoorBuildableObject::SetAsBuilt(isBuilt, animated);
    for (const Surface* surface : {&ceiling, &floor, &wall, &objects, &metalObjects, &otherObjects}) {
        RendererArrayExtension::SetMaterial(surface->renderers,
                                            isBuilt ? surface->builtMaterial : surface->nonBuiltMaterial);
    }
}
