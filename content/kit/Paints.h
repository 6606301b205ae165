/// The colours that the world is painted in.
#pragma once

#include "platform/math/Color.h"

namespace Content::Paints {

// Shared by all models, so changing one repaints everything that names it; a tint for a single
// object is better kept beside it, as NoticeBoard does with its papers. Being constexpr, they can
// also serve as default values in FloorStyle and WallStyle.
constexpr Color Plaster = Color::Hex(0xE4DED0);
constexpr Color Teal = Color::Hex(0x3E8E8A);
constexpr Color Steel = Color::Hex(0x5B6675);
constexpr Color Jumpsuit = Color::Hex(0xF28C28);
constexpr Color Uniform = Color::Hex(0x27406B);
constexpr Color Grass = Color::Hex(0x7DB85C);
constexpr Color Money = Color::Hex(0x4CC26B);
constexpr Color Token = Color::Hex(0xFFC93C);
// Also the plain red of stool seats and clock hubs, not just of warnings.
constexpr Color Danger = Color::Hex(0xE5484D);

constexpr Color White = Color::Hex(0xF7F7F2);
constexpr Color Ink = Color::Hex(0x2A2F3C);
constexpr Color Chrome = Color::Hex(0xB9C4D0);
constexpr Color Concrete = Color::Hex(0xB8B9B6);
constexpr Color Wood = Color::Hex(0xCB9259);
constexpr Color DarkWood = Color::Hex(0x80502F);
constexpr Color Brick = Color::Hex(0xCF6B4E);
constexpr Color Leaf = Color::Hex(0x4FA356);
constexpr Color Blue = Color::Hex(0x4A90D9);
constexpr Color Purple = Color::Hex(0x8A5FC7);
constexpr Color Pink = Color::Hex(0xF07FA8);
constexpr Color Glass = Color::Hex(0xB5E2FA);
constexpr Color Lamplight = Color::Hex(0xFFF8DC);

} // namespace Content::Paints
