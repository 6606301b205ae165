/*
 * Reads hex colour text and gives nothing for a missing `#`, a wrong length or a stray character.
 */
#include "platform/math/Color.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#FF000080" splits into the rgb 0xFF0000 and an alpha of 128 / 255.
    return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, (bits & 255) / 255.0f);
}
