/*
 * Maps the suit records to named JSON members and builds the outfit a prisoner starts with.
 */
#include "characters/suits/PrisonerSuit.h"

#include "characters/suits/SuitTypes.h"
#include "platform/storage/JsonRecord.h"

void PrisonerSuit::Members(JsonMembers& member) {
    // These names are the keys in the saved file, so renaming one would cut it off from values
    // already saved.
    member("BodySuitType", bodySuitType);
    member("PantsSuitType", pantsSuitType);
    member("ShoesSuitType", shoesSuitType);
    member("GlassSuitType", glassSuitType);
    member("HatSuitType", hatSuitType);
}

PrisonerSuitData PrisonerSuitData::CreateBasePrisonerSuit(int prisonerID, bool isAccepted) {
    using namespace SuitTypes;
    // Acceptance changes body and pants. Both outfits have dark shoes, no glasses and no hat.
    return {prisonerID,
            Make<PrisonerSuit>(isAccepted ? BodyPrison : BodyNonPrison, isAccepted ? PantsPrison : PantsNonPrison,
                               ShoesGeneralDark, GlassesNone, HatsNone)};
}

void PrisonerSuitData::Members(JsonMembers& member) {
    member("PrisonerId", prisonerId);
    member("PrisonerSuit", prisonerSuit);
    // Wearers dereference the record, so a null one is reported here.
    member.Check("PrisonerSuit", prisonerSuit != nullptr, "is missing");
}

void PrisonersSuitData::Members(JsonMembers& member) {
    member("SuitsData", suitsData);
}
