/*
 * Passes a material on to a list of mesh renderers, and changes a sprite's transparency by writing
 * straight into its colour.
 */
#include "foundation/extensions/RendererExtensions.h"

#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/SpriteRenderer.h"

void RendererArrayExtension::SetMaterial(const std::vector<MeshRenderer*>& renderers, const Material& material) {
    for (MeshRenderer* renderer : renderers) renderer->SetMaterial(material);
}

void SpriteRendererExtensions::SetAlpha(SpriteRenderer& renderer, float alpha) {
    renderer.color.a = alpha;
}
