/// The root of "RehabilitationData.json".
#pragma once

#include <vector>

class JsonMembers;

struct RehabilitationResourceData {
    int rehabilitationPoints = 0;
    int rehabilitationTickets = 0;

    void Members(JsonMembers& member);
};

struct RehabilitationData {
    /// The queue, front first.
    std::vector<int> prisonersIdForRehabilitation;
    /// The first is the current one.
    std::vector<int> rehabilitationsObjectsId{0};
    RehabilitationResourceData resourceData;

    void Members(JsonMembers& member);
};
