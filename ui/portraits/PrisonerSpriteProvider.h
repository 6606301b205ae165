/// Draws a prisoner's portrait from layers, and keeps one for each prisoner.
#pragma once

#include <map>

#include "platform/pictures/Sprite.h"
#include "platform/scene/Component.h"

class Image;
class Prisoner;
struct PrisonerSkin;
struct PrisonerViewSpritesConfig;

class PrisonerSpriteProvider final : public Component {
public:
    const PrisonerViewSpritesConfig* config = nullptr;
    /// In drawing order, on a canvas whose world unit is one pixel of their sprites.
    Required<Image> headImage{"headImage"};
    Required<Image> browsImage{"browsImage"};
    Required<Image> hairImage{"hairImage"};
    Required<Image> noseImage{"noseImage"};
    /// Shows the latest portrait.
    Required<Image> resultImage{"resultImage"};

    /// As he looked when it was first asked for.
    Sprite GetPrisonerIcon(const Prisoner& prisoner);
    /// A new one each time.
    Sprite GetPrisonerSprite(const PrisonerSkin& skin);

private:
    struct Portrait {
        Lifetime sitter;
        Sprite sprite;
    };

    /// By the prisoner's id.
    std::map<int, Portrait> _cachedSprites;
};
