/// The picture of each need, for the bubble over a prisoner.
#pragma once

#include <vector>

#include "platform/pictures/Sprite.h"

class JsonMembers;
enum class NeedsTypes;

namespace Configs {

struct NeedData {
    NeedsTypes type{};
    Sprite sprite;

    void Members(JsonMembers& member);
};

} // namespace Configs

struct PrisonerNeedsSpritesConfig {
    std::vector<Configs::NeedData> needsData;

    /// Empty when it has none.
    Sprite GetSpriteForNeed(NeedsTypes needType) const;
    void Members(JsonMembers& member);
};
