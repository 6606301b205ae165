/// The people of the prison, with their logic wired onto their figures.
#pragma once

#include <vector>

#include "platform/scene/Template.h"

class Boss;
class Brit;
class CookController;
class PlayerNPC;
struct DialogueData;

namespace Content {

struct CharacterTemplates {
    /// For `PrisonersGenerator::prisonerPrefab`.
    Template prisoner;
};

CharacterTemplates DefineCharacterTemplates();

/// `idlePoints` are world positions on the navigation mesh; he starts at the first.
Brit& BuildBrit(const std::vector<Vec3>& idlePoints);
Boss& BuildBoss(const std::vector<Vec3>& idlePoints);
/// He starts at `place`, which should be his chilling place.
CookController& BuildCook(const SceneObject& place);
/// On `stand` itself, facing its way.
PlayerNPC& AddPlayerAvatar(SceneObject& stand);

/// Brit's offer of new prisoners.
const DialogueData& BritAcceptDialogue();

} // namespace Content
