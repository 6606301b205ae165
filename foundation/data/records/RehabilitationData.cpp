/*
 * Maps the rehabilitation save to JSON, where points and tickets must lie from 0 to
 * `Counts::Limit`. Both id lists carry meaning in their order, so neither may be sorted.
 */
#include "foundation/data/records/RehabilitationData.h"

#include "foundation/data/SaveFiles.h"

void RehabilitationResourceData::Members(JsonMembers& member) {
    SaveFiles::CountMember(member, "RehabilitationPoints", rehabilitationPoints);
    SaveFiles::CountMember(member, "RehabilitationTickets", rehabilitationTickets);
}

void RehabilitationData::Members(JsonMembers& member) {
    member("PrisonersIdForRehabilitation", prisonersIdForRehabilitation);
    member("RehabilitationsObjectsId", rehabilitationsObjectsId);
    member("ResourceData", resourceData);
}
