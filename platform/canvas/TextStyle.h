/// How a label sets its text. Lengths are in canvas units.
#pragma once

#include "platform/math/Color.h"

enum class FontWeight { Medium, Bold };

struct TextStyle {
    float size = 40;
    FontWeight weight = FontWeight::Bold;
    /// Where the text sits in the rectangle: `Anchor::Left`, `Anchor::Top`...
    Vec2 alignment{0.5f, 0.5f};
    bool wraps = true;
    /// A text that does not fit is set smaller, down to this fraction of `size`. 1 never shrinks.
    float minimumScale = 0.4f;
    /// At most a seventh of the size.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    /// How far a copy in the outline's colour is dropped below the text.
    float shadowDrop = 0;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};
