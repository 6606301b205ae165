/// Conveniences for renderers.
#pragma once

#include <vector>

// Forward declarations are enough here, as the signatures take references and pointers.
class Material;
class MeshRenderer;
class SpriteRenderer;

namespace RendererArrayExtension {

// An empty list does nothing, but no entry may be null.
void SetMaterial(const std::vector<MeshRenderer*>& renderers, const Material& material);

} // namespace RendererArrayExtension

namespace SpriteRendererExtensions {

// Red, green and blue stay as they are.
void SetAlpha(SpriteRenderer& renderer, float alpha);

} // namespace SpriteRendererExtensions
