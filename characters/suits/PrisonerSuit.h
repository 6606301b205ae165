/// What a prisoner wears, as it is saved in the suits file.
#pragma once

#include <memory>
#include <string>
#include <vector>

class JsonMembers;

/// Five ids of `SuitTypes`. The data provider and the prisoner who wears it share one record.
struct PrisonerSuit {
    std::string bodySuitType;
    std::string pantsSuitType;
    std::string shoesSuitType;
    std::string glassSuitType;
    std::string hatSuitType;

    void Members(JsonMembers& member);
    bool operator==(const PrisonerSuit&) const = default;
};

struct PrisonerSuitData {
    int prisonerId = 0;
    std::shared_ptr<PrisonerSuit> prisonerSuit;

    /// The uniform once he is accepted, his own clothes before.
    static PrisonerSuitData CreateBasePrisonerSuit(int prisonerID, bool isAccepted);

    void Members(JsonMembers& member);
};

struct PrisonersSuitData {
    std::vector<PrisonerSuitData> suitsData;

    void Members(JsonMembers& member);
};
