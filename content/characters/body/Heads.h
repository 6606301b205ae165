/// Heads and what grows on them. What is white here takes the skin's or the hair's colour from its material.
#pragma once

#include "characters/looks/PrisonerSkin.h"
#include "content/characters/body/Rig.h"

namespace Content::Heads {

Color ColorOf(SkinColor color);
Color ColorOf(HairColor color);

/// With ears and neck.
Rig::Modeller Skull(HeadStyle style);
/// The eyes and every shape of the mouth.
Rig::Modeller Face();
Rig::Modeller Eyelids();
Rig::Modeller Nose(NoseStyle style);
/// Whiskers belong to the brows, which no hat hides.
Rig::Modeller Eyebrows(EyebrowsStyle style);
Rig::Modeller Hair(HairStyle style);
Rig::Modeller PonyTail();

constexpr int FoamPieceCount = 4;
Rig::Modeller Foam(int piece, bool isFat);

} // namespace Content::Heads
