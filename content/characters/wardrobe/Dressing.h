/// Gives a prisoner's figure every head and garment that he could have, and the components that choose among them.
#pragma once

#include "content/characters/Figures.h"

namespace Content {

PrisonerSkinChanger& AddLooks(SceneObject& root, const Figure& figure);
PrisonerSuitComponent& AddSuits(SceneObject& root, const Figure& figure, PrisonerSkinChanger& looks);

} // namespace Content
