/*
 * Blends up to four images into one texture and caches the result by prisoner. `GetPrisonerIcon`
 * looks in the cache and calls `GetPrisonerSprite` only when it has no sprite. That method puts
 * the parts on the scene's images, reads back where each lies, measures the common bounds and
 * draws the layers in order. The images are shared working space, so each drawing overwrites the
 * parts of the one before.
 */
#include "ui/portraits/PrisonerSpriteProvider.h"

#include "characters/prisoner/Prisoner.h"
#include "foundation/config/views/PrisonerViewSpritesConfig.h"
#include "foundation/data/records/GameData.h"
#include "platform/canvas/Image.h"
#include "platform/pictures/Texture.h"

namespace {

struct Layer {
    std::shared_ptr<Texture> texture;
    Rect area;
};

// Row 0 is the bottom one, so the search runs down from the last. In a texture 8 high whose
// highest visible pixel is at y = 5, the answer is 8 - 1 - 5 = 2. A wholly transparent texture
// gives its full height.
int CountEmptyTopRows(const Texture& texture) {
    for (int y = texture.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < texture.Width(); ++x) {
            if (texture.Pixel(x, y).a > 0) return texture.Height() - 1 - y;
        }
    }
    return texture.Height();
}

/// Round all the layers, but for their empty rows at the top.
Rect BoundsOf(const std::vector<Layer>& layers) {
    // Starts inside out, so that the first layer sets both corners. There must be at least one
    // layer; the caller returns early with none.
    Vec2 min(INFINITY), max(-INFINITY);
    for (const auto& [texture, area] : layers) {
        // Turns texture rows into units of the area: 10 empty rows of 50, in an area 100 high,
        // take off 20.
        const float emptyHeight = area.height * CountEmptyTopRows(*texture) / texture->Height();
        min = glm::min(min, area.Min());
        max = glm::max(max, area.Max() - Vec2(0, emptyHeight));
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Colours are not premultiplied, hence the division by the joint alpha. A source of alpha 0.5 over
// an opaque pixel gives showing 0.5 and alpha 1, an even mix. The source's alpha must be above 0,
// or two clear pixels would divide by zero.
Color Over(Color source, Color existing) {
    const float showing = existing.a * (1 - source.a);
    const float alpha = source.a + showing;
    return Color::FromVector((source.ToVector() * source.a + existing.ToVector() * showing) / alpha).WithAlpha(alpha);
}

void Draw(const Texture& source, Texture& portrait, glm::ivec2 corner) {
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            const Color color = source.Pixel(x, y);
            const glm::ivec2 at = corner + glm::ivec2(x, y);
            // Skipping clear pixels keeps that divisor above zero, and passes over the empty top
            // rows that the bounds leave out.
            if (color.a > 0) portrait.SetPixel(at.x, at.y, Over(color, portrait.Pixel(at.x, at.y)));
        }
    }
}

} // namespace

Sprite PrisonerSpriteProvider::GetPrisonerIcon(const Prisoner& prisoner) {
    // A quarter of a megabyte each, and prisoners come and go for as long as the game is played.
    std::erase_if(_cachedSprites, [](const auto& entry) { return !entry.second.sitter.IsAlive(); });
    // Makes an empty entry for a new id, which the next line takes as the sign to draw.
    Portrait& cached = _cachedSprites[prisoner.ID()];
    if (!cached.sprite) cached = {prisoner.GetLifetime(), GetPrisonerSprite(prisoner.Data().skin)};
    return cached.sprite;
}

Sprite PrisonerSpriteProvider::GetPrisonerSprite(const PrisonerSkin& skin) {
    headImage->SetSprite(config->GetBody(skin.headStyle, skin.skinColor));
    browsImage->SetSprite(config->GetBrow(skin.eyebrowsStyle));
    hairImage->SetSprite(config->GetHair(skin.hairStyle, skin.hairColor));
    noseImage->SetSprite(config->GetNose(skin.noseStyle, skin.skinColor));

    std::vector<Layer> layers;
    // The head comes first, so that the rest is blended on top of it. An image without a texture
    // adds no layer.
    for (const Image* image : {headImage.Get(), browsImage.Get(), hairImage.Get(), noseImage.Get()}) {
        if (auto texture = image->GetSprite().GetTexture())
            layers.push_back({texture, image->Rectangle().ScreenRect()});
    }
    if (layers.empty()) return {};

    const Rect bounds = BoundsOf(layers);
    // Rounds up so that a part of a pixel still has room, 63.2 becoming 64, and never goes below
    // one pixel a side.
    const glm::ivec2 size = glm::max(glm::ceil(bounds.Size()), Vec2(1));
    const auto portrait = std::make_shared<Texture>(size.x, size.y);
    // Places each layer relative to the lower left corner of the bounds: with bounds from (10,
    // 20), an area at (12, 30) is drawn from (2, 10).
    for (const auto& [texture, area] : layers) Draw(*texture, *portrait, glm::floor(area.Min() - bounds.Min()));

    resultImage->SetSprite(Sprite::FromTexture(portrait));
    return resultImage->GetSprite();
}
