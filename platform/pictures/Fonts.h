/// The glyphs of the text font and of the colour font. Measuring is cheap; pixels are made when first asked for.
#pragma once

#include <memory>
#include <string_view>

#include "platform/math/Shapes.h"
#include "platform/pictures/Texture.h"

/// Lengths are in ems, from the pen's place on the baseline.
struct GlyphPicture {
    /// A letter's alpha is its distance field: 0.5 on its edge, and 0 at `Fonts::FieldRange` outside. Null for a space.
    std::shared_ptr<Texture> texture;
    Rect box;
    bool isColour = false;
};

namespace Fonts {

constexpr float FieldRange = 12 / 64.0f;
constexpr int EmojiPixels = 136;

/// Takes the first character off UTF-8 text, which must not be empty.
char32_t TakeCharacter(std::string_view& text);

float Advance(char32_t character, bool isBold);
const GlyphPicture& PictureOf(char32_t character, bool isBold);

bool HasEmoji(char32_t character);
std::shared_ptr<Texture> PaintEmoji(char32_t character);

} // namespace Fonts
