/// A label's text, read for its tags and set in lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/TextStyle.h"

struct TextBlock {
    struct Character {
        char32_t code = 0;
        bool isBold = false;
        /// Of the style's size.
        float scale = 1;
        /// From a tag, in place of the label's own.
        std::optional<Color> color;
        /// On the baseline, from the bottom left of the box.
        Vec2 pen{0};

        bool IsSpace() const { return code == ' ' || code == '\n' || code == '\t'; }
    };

    TextBlock(const std::string& text, const TextStyle& style);

    /// At the full size, wrapped to that width.
    Vec2 Measure(float width) const;
    /// Gives every character its place, shrinking the text as far as the style allows to make it fit.
    void SetIn(Vec2 boxSize);

    TextStyle style;
    std::vector<Character> characters;
    // These follow from `SetIn`.
    std::optional<Vec2> box;
    float fontSize = 0;
    bool fits = true;
};
