/*
 * Loads the text and emoji faces once, on first use, and keeps a glyph record for each character
 * and weight asked for. A record gets its advance at once and its picture only when PictureOf
 * needs it: letters become distance fields, and emoji are copied in colour. Each FreeType face has
 * one glyph slot that the next load overwrites, so whatever is needed from it must be read before
 * that face loads again.
 */
#include "platform/pictures/Fonts.h"

#include <bit>
#include <optional>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/storage/Assets.h"

namespace {

constexpr int EmPixels = 64;
constexpr int Margin = static_cast<int>(Fonts::FieldRange * EmPixels);
constexpr Rect EmojiBox{0.04f, -0.21f, 1.12f, 1.12f};

struct Glyph {
    float advance = 0;
    bool isEmoji = false;
    std::optional<GlyphPicture> picture;
};

class FontFaces {
public:
    FontFaces() {
        if (FT_Init_FreeType(&_library)) throw std::runtime_error("Cannot start the font library");
        _medium = Open("Quicksand-Medium.ttf");
        _bold = Open("Quicksand-Bold.ttf");
        emoji = Open("NotoColorEmoji.ttf");
        FT_Set_Pixel_Sizes(_medium, 0, EmPixels);
        FT_Set_Pixel_Sizes(_bold, 0, EmPixels);
        FT_Select_Size(emoji, 0);
    }

    ~FontFaces() { FT_Done_FreeType(_library); }

    FT_Face Text(bool isBold) const { return isBold ? _bold : _medium; }

    Glyph& GlyphOf(char32_t character, bool isBold) {
        // The weight sits in the lowest bit: 'A', 65, has key 130 in medium and 131 in bold.
        // References to entries of an unordered_map survive later insertions, so callers may keep
        // what they are given.
        const auto [entry, isNew] = _glyphs.try_emplace(character * 2 + isBold);
        Glyph& glyph = entry->second;
        if (!isNew) return glyph;
        // The text font comes first; a character is an emoji only when the chosen weight lacks it
        // and the colour font has it.
        glyph.isEmoji = !FT_Get_Char_Index(Text(isBold), character) && Fonts::HasEmoji(character);
        FT_Load_Char(Text(isBold), character, FT_LOAD_NO_HINTING);
        // FreeType counts advances in 64ths of a pixel: 2048 is 32 pixels, or 0.5 em. An emoji
        // takes its box and a gap on both sides, 1.12 + 2 * 0.04 = 1.2 em.
        glyph.advance =
            glyph.isEmoji ? EmojiBox.width + 2 * EmojiBox.x : Text(isBold)->glyph->advance.x / 64.0f / EmPixels;
        return glyph;
    }

    FT_Face emoji = nullptr;

private:
    FT_Face Open(const char* fileName) {
        FT_Face face = nullptr;
        const std::filesystem::path path = Assets::FontPath(fileName);
        if (FT_New_Face(_library, path.c_str(), 0, &face))
            throw std::runtime_error("Cannot read the font " + path.string());
        return face;
    }

    FT_Library _library = nullptr;
    FT_Face _medium = nullptr;
    FT_Face _bold = nullptr;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

FontFaces& Faces() {
    static FontFaces faces;
    return faces;
}

/// Finds where the coverage crosses one half between neighbouring pixels, and spreads the distance from there.
std::shared_ptr<Texture> DistanceField(const FT_Bitmap& bitmap) {
    const int width = static_cast<int>(bitmap.width) + 2 * Margin;
    const int height = static_cast<int>(bitmap.rows) + 2 * Margin;
    const auto insideness = [&](int x, int y) {
        // Places left of or below the bitmap wrap to huge unsigned numbers, so one comparison
        // rejects both sides. Rows are turned over because the bitmap starts at the top and the
        // field at the bottom. Subtracting 127.5 from a whole number never gives 0, so each pixel
        // has a definite sign.
        const unsigned column = x - Margin;
        const unsigned row = height - 1 - y - Margin;
        return (column < bitmap.width && row < bitmap.rows ? bitmap.buffer[row * bitmap.pitch + column] : 0) - 127.5f;
    };

    // Starting at the squared margin caps the distance, which keeps the alpha below within 0 to
    // 255.
    std::vector<float> squaredDistances(width * height, Margin * Margin);
    const auto spreadFrom = [&](float edgeX, float edgeY) {
        for (int y = std::max(int(edgeY) - Margin, 0); y < std::min(int(edgeY) + Margin + 1, height); ++y) {
            for (int x = std::max(int(edgeX) - Margin, 0); x < std::min(int(edgeX) + Margin + 1, width); ++x) {
                float& nearest = squaredDistances[y * width + x];
                nearest = std::min(nearest, (x - edgeX) * (x - edgeX) + (y - edgeY) * (y - edgeY));
            }
        }
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float here = insideness(x, y), right = insideness(x + 1, y), above = insideness(x, y + 1);
            // Coverage of 200 beside 100 gives 72.5 and -27.5, so the edge lies 72.5 / 100 = 0.725
            // of the way to the right-hand pixel.
            if (here * right < 0) spreadFrom(x + here / (here - right), y);
            if (here * above < 0) spreadFrom(x, y + here / (here - above));
        }
    }

    std::vector<std::uint8_t> rgba(width * height * 4, 255);
    for (int i = 0; i < width * height; ++i) {
        const float distance = std::copysign(std::sqrt(squaredDistances[i]), insideness(i % width, i / width));
        rgba[i * 4 + 3] = static_cast<std::uint8_t>(127.5f + 127.5f * distance / Margin);
    }
    return std::make_shared<Texture>(width, height, std::move(rgba));
}

GlyphPicture PaintLetter(FT_Face face, char32_t character) {
    if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) || face->glyph->bitmap.rows == 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    const std::shared_ptr<Texture> field = DistanceField(slot->bitmap);
    // The margin widens the box on all sides. With a bitmap 46 rows high whose top is 45 above the
    // baseline, the field is 70 high and its bottom is at 45 + 12 - 70 = -13 pixels.
    const Vec2 corner = Vec2(slot->bitmap_left - Margin, slot->bitmap_top + Margin - field->Height()) / float{EmPixels};
    return {field, {corner.x, corner.y, field->Width() / float{EmPixels}, field->Height() / float{EmPixels}}};
}

} // namespace

char32_t Fonts::TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int ones = std::countl_one(lead);
    // At least one byte is taken, so a caller's loop always moves on, and a sequence cut short
    // takes only what is left. For the bytes C3 A9, ones is 2, the lead keeps 3, and 3 << 6 | 0x29
    // gives E9, which is é.
    const std::size_t length = std::clamp<std::size_t>(ones, 1, std::min<std::size_t>(text.size(), 4));
    char32_t character = lead & (0x7F >> ones);
    for (std::size_t i = 1; i < length; ++i) character = character << 6 | (text[i] & 0x3F);
    text.remove_prefix(length);
    return character;
}

float Fonts::Advance(char32_t character, bool isBold) {
    return Faces().GlyphOf(character, isBold).advance;
}

const GlyphPicture& Fonts::PictureOf(char32_t character, bool isBold) {
    Glyph& glyph = Faces().GlyphOf(character, isBold);
    // A space stores a picture with a null texture, which still counts as made and is not tried
    // again.
    if (!glyph.picture) {
        glyph.picture = glyph.isEmoji ? GlyphPicture{PaintEmoji(character), EmojiBox, true}
                                      : PaintLetter(Faces().Text(isBold), character);
    }
    return *glyph.picture;
}

bool Fonts::HasEmoji(char32_t character) {
    return FT_Get_Char_Index(Faces().emoji, character) != 0;
}

std::shared_ptr<Texture> Fonts::PaintEmoji(char32_t character) {
    const auto texture = std::make_shared<Texture>(EmojiPixels, EmojiPixels);
    const FT_Bitmap& bitmap = Faces().emoji->glyph->bitmap;
    // The bitmap refers to the face's slot, so it shows this character only after the load, and
    // the load must stay the first condition.
    if (FT_Load_Char(Faces().emoji, character, FT_LOAD_COLOR) || bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return texture;
    // Centres the glyph in height: 128 rows in 136 pixels fill rows 131 down to 4.
    const int top = (EmojiPixels + static_cast<int>(bitmap.rows)) / 2 - 1;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned x = 0; x < bitmap.width; ++x) {
            // Blue first, and multiplied by alpha.
            const unsigned char* pixel = bitmap.buffer + row * bitmap.pitch + x * 4;
            const float alpha = pixel[3];
            // Undoing the multiplication would divide by zero where alpha is 0. A colour byte of
            // 64 under an alpha of 128 becomes 0.5.
            if (alpha > 0)
                texture->SetPixel(x, top - row, {pixel[2] / alpha, pixel[1] / alpha, pixel[0] / alpha, alpha / 255});
        }
    }
    return texture;
}
