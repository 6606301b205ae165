/// Counts the free beds, draws candidates, and turns the chosen ones into prisoners.
#pragma once

#include "characters/looks/PrisonerSkin.h"
#include "needs/admission/AcceptController.h"

class DataProvider;
class PrisonersGenerator;
class PrisonerSpriteProvider;
struct AcceptingPrisonerData;

class AcceptDataProvider final : public IAcceptDataProvider {
public:
    using Candidates = std::vector<std::shared_ptr<AcceptingPrisonerData>>;

    static constexpr int DisplayCandidateCount = 8;

    AcceptDataProvider(DataProvider& dataProvider, PrisonersGenerator& prisonersGenerator,
                       PrisonerSpriteProvider& prisonerSpriteProvider, int maxPrisonersPerAccept);

    Candidates GenerateCandidateData();
    /// From the latest candidates, as many as there are beds for.
    Acceptables CreateUnitsFromSelection(const Candidates& selectedData);

    bool CanAccept() const override;
    int GetAvailableSlotsCount() const override;
    Acceptables GenerateUnits(int count) override;
    Acceptables GetWaitingForAcceptUnits() const override;
    bool HasUnits() const override;

private:
    DataProvider& _dataProvider;
    PrisonersGenerator& _prisonersGenerator;
    PrisonerSpriteProvider& _prisonerSpriteProvider;
    int _maxPrisonersPerAccept;
    /// Names repeat, so a candidate is found by identity, and his look at the same index.
    Candidates _candidates;
    std::vector<PrisonerSkin> _candidateSkins;
};
