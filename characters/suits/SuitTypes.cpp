/*
 * Turns a slot into the list of its ids, built as new strings from the header's constants on each
 * call, so a caller may change its copy freely.
 */
#include "characters/suits/SuitTypes.h"

// The lists are written out by hand. A constant that is added to the header but not here exists as
// an id, yet is absent from the slot's list.
std::vector<std::string> SuitTypes::Of(BodyPartType slot) {
    switch (slot) {
        case BodyPartType::Body:
            return {BodyNone,   BodyNacked,   BodyPrison, BodyNonPrison, BodyPrisonLines, BodyCowboy,
                    BodyTuxedo, BodyHawaiian, BodySport,  BodyChef,      BodyPirate,      BodyDoctor,
                    BodyClown,  BodyBiker,    BodySanta,  BodyAstronaut, BodyHero};
        case BodyPartType::Pants:
            return {PantsNone,   PantsNacked,   PantsPrison, PantsNonPrison, PantsPrisonLines, PantsCowboy,
                    PantsTuxedo, PantsHawaiian, PantsSport,  PantsChef,      PantsPirate,      PantsDoctor,
                    PantsClown,  PantsBiker,    PantsSanta,  PantsAstronaut, PantsHero};
        case BodyPartType::Shoes:
            return {ShoesNone,    ShoesNacked,   ShoesGeneralDark, ShoesGeneralLight, ShoesCowboy,   ShoesTuxedo,
                    ShoesSandals, ShoesSneakers, ShoesSlippers,    ShoesPirate,       ShoesFlippers, ShoesClown,
                    ShoesBiker,   ShoesSanta,    ShoesAstronaut,   ShoesHero};
        case BodyPartType::Hats:
            return {HatsNone,   HatsWorkingHelmet, HatsCap,   HatsCowboy,   HatsCylinder, HatsLasVegas, HatsChef,
                    HatsPirate, HatsGentelmens,    HatsParty, HatsMilitary, HatsSanta,    HatsViking,   HatsCrown};
        case BodyPartType::Glasses:
            return {GlassesNone,   GlassesRound, GlassesSquare,  GlassesSun,      GlassesAviator,
                    GlassesHeart,  GlassesStar,  GlassesMonocle, GlassesEyePatch, GlassesSki,
                    GlassesCinema, GlassesMask,  GlassesShutter};
    }
    // Reached only by a value that matches none of the cases above; the caller then gets an empty
    // list, so check for that before picking an element.
    return {};
}
