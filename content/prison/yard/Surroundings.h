/// The fence, the watchtowers and the country beyond them.
#pragma once

#include "content/kit/Placing.h"

namespace Content {

void AddSurroundings(SceneObject& yard);
/// About four metres tall. `seed` varies its crown.
void TreeModel(MeshBuilder& m, int seed);

} // namespace Content
