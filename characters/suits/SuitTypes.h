/// The ids of everything that a prisoner can wear: the slot's prefix and the item's name.
#pragma once

#include <string>
#include <vector>

#include "characters/suits/BodyPartType.h"

namespace SuitTypes {

// The text is the key, not the constant's name: SetSuit looks an id up by exact match, so a
// changed spelling here no longer finds a Suit whose id field still holds the old one. A new
// constant also has to be added to its list in Of.
constexpr const char* BodyNone = "BodyNone";
constexpr const char* BodyNacked = "BodyNacked";
constexpr const char* BodyPrison = "BodyPrison";
constexpr const char* BodyNonPrison = "BodyNonPrison";
constexpr const char* BodyPrisonLines = "BodyPrisonLines";
constexpr const char* BodyCowboy = "BodyCowboy";
constexpr const char* BodyTuxedo = "BodyTuxedo";
constexpr const char* BodyHawaiian = "BodyHawaiian";
constexpr const char* BodySport = "BodySport";
constexpr const char* BodyChef = "BodyChef";
constexpr const char* BodyPirate = "BodyPirate";
constexpr const char* BodyDoctor = "BodyDoctor";
constexpr const char* BodyClown = "BodyClown";
constexpr const char* BodyBiker = "BodyBiker";
constexpr const char* BodySanta = "BodySanta";
constexpr const char* BodyAstronaut = "BodyAstronaut";
constexpr const char* BodyHero = "BodyHero";

// These have the same 17 endings as the Body ids, in the same order, so a matching pair can be
// found by ending or by position: BodyChef and PantsChef both stand at index 9 of their lists. An
// ending added to one slot alone, or at another place, breaks that match.
constexpr const char* PantsNone = "PantsNone";
constexpr const char* PantsNacked = "PantsNacked";
constexpr const char* PantsPrison = "PantsPrison";
constexpr const char* PantsNonPrison = "PantsNonPrison";
constexpr const char* PantsPrisonLines = "PantsPrisonLines";
constexpr const char* PantsCowboy = "PantsCowboy";
constexpr const char* PantsTuxedo = "PantsTuxedo";
constexpr const char* PantsHawaiian = "PantsHawaiian";
constexpr const char* PantsSport = "PantsSport";
constexpr const char* PantsChef = "PantsChef";
constexpr const char* PantsPirate = "PantsPirate";
constexpr const char* PantsDoctor = "PantsDoctor";
constexpr const char* PantsClown = "PantsClown";
constexpr const char* PantsBiker = "PantsBiker";
constexpr const char* PantsSanta = "PantsSanta";
constexpr const char* PantsAstronaut = "PantsAstronaut";
constexpr const char* PantsHero = "PantsHero";

// The endings part from those of Body and Pants here, so a shoe id can't be formed by swapping the
// prefix: BodyChef has no ShoesChef beside it. Positions differ too, as index 9 is ShoesPirate
// while BodyPirate stands at 10.
constexpr const char* ShoesNone = "ShoesNone";
constexpr const char* ShoesNacked = "ShoesNacked";
constexpr const char* ShoesGeneralDark = "ShoesGeneralDark";
constexpr const char* ShoesGeneralLight = "ShoesGeneralLight";
constexpr const char* ShoesCowboy = "ShoesCowboy";
constexpr const char* ShoesTuxedo = "ShoesTuxedo";
constexpr const char* ShoesSandals = "ShoesSandals";
constexpr const char* ShoesSneakers = "ShoesSneakers";
constexpr const char* ShoesSlippers = "ShoesSlippers";
constexpr const char* ShoesPirate = "ShoesPirate";
constexpr const char* ShoesFlippers = "ShoesFlippers";
constexpr const char* ShoesClown = "ShoesClown";
constexpr const char* ShoesBiker = "ShoesBiker";
constexpr const char* ShoesSanta = "ShoesSanta";
constexpr const char* ShoesAstronaut = "ShoesAstronaut";
constexpr const char* ShoesHero = "ShoesHero";

// As in the other slots, the None id comes first, at index 0. SetSuit gives it no special
// treatment: it is looked up like any other key, and the slot ends up empty when no Suit is
// registered under it.
constexpr const char* HatsNone = "HatsNone";
constexpr const char* HatsWorkingHelmet = "HatsWorkingHelmet";
constexpr const char* HatsCap = "HatsCap";
constexpr const char* HatsCowboy = "HatsCowboy";
constexpr const char* HatsCylinder = "HatsCylinder";
constexpr const char* HatsLasVegas = "HatsLasVegas";
constexpr const char* HatsChef = "HatsChef";
constexpr const char* HatsPirate = "HatsPirate";
constexpr const char* HatsGentelmens = "HatsGentelmens";
constexpr const char* HatsParty = "HatsParty";
constexpr const char* HatsMilitary = "HatsMilitary";
constexpr const char* HatsSanta = "HatsSanta";
constexpr const char* HatsViking = "HatsViking";
constexpr const char* HatsCrown = "HatsCrown";

// This is the shortest list, 13 ids against 17 for Body, so an index that is valid for one slot
// may lie outside another. Take the bound from the list in use.
constexpr const char* GlassesNone = "GlassesNone";
constexpr const char* GlassesRound = "GlassesRound";
constexpr const char* GlassesSquare = "GlassesSquare";
constexpr const char* GlassesSun = "GlassesSun";
constexpr const char* GlassesAviator = "GlassesAviator";
constexpr const char* GlassesHeart = "GlassesHeart";
constexpr const char* GlassesStar = "GlassesStar";
constexpr const char* GlassesMonocle = "GlassesMonocle";
constexpr const char* GlassesEyePatch = "GlassesEyePatch";
constexpr const char* GlassesSki = "GlassesSki";
constexpr const char* GlassesCinema = "GlassesCinema";
constexpr const char* GlassesMask = "GlassesMask";
constexpr const char* GlassesShutter = "GlassesShutter";

/// The ids of one slot, in the order above.
std::vector<std::string> Of(BodyPartType slot);

} // namespace SuitTypes
