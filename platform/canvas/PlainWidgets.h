/// The few plain widgets that the platform draws by itself: a dropdown's list and the debug panel.
#pragma once

#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"

namespace PlainWidgets {

constexpr Color Dark = Color::Hex(0x27303D);
constexpr Color Light = Color::Hex(0x5B6675);
constexpr Color Accent = Color::Hex(0x3E8E8A);

void PaintCard(RectTransform& rectangle, Color color);
/// It fills its parent.
Label& AddText(RectTransform& parent, const std::string& text, float size);
Button& AddButton(RectTransform& parent, const std::string& text, Vec2 size, Color color);

} // namespace PlainWidgets
