/// The white pictures of the particle shapes, side by side in one texture.
#pragma once

#include <memory>

#include "platform/math/Shapes.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/pictures/Texture.h"

namespace ParticleAtlas {

std::shared_ptr<Texture> Paint();
/// In texture coordinates.
Rect CellOf(ParticleShape shape);

} // namespace ParticleAtlas
