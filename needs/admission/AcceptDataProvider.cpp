/*
 * Makes up candidates for the popover and turns the chosen ones into prisoners with beds. The two
 * steps share `_candidates` and `_candidateSkins`, which run in parallel: the skin drawn for a
 * portrait is found again by the candidate's position. A selection must therefore come from the
 * latest `GenerateCandidateData`, and can be used once, because creating the units clears both
 * lists.
 */
#include "needs/admission/AcceptDataProvider.h"

#include "characters/prisoner/Prisoner.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/records/AcceptingPrisonerData.h"
#include "platform/core/Make.h"
#include "ui/portraits/PrisonerSpriteProvider.h"
#include "world/population/PrisonersGenerator.h"

AcceptDataProvider::AcceptDataProvider(DataProvider& dataProvider, PrisonersGenerator& prisonersGenerator,
                                       PrisonerSpriteProvider& prisonerSpriteProvider, int maxPrisonersPerAccept)
    : _dataProvider(dataProvider),
      _prisonersGenerator(prisonersGenerator),
      _prisonerSpriteProvider(prisonerSpriteProvider),
      _maxPrisonersPerAccept(maxPrisonersPerAccept) {}

AcceptDataProvider::Candidates AcceptDataProvider::GenerateCandidateData() {
    _candidates.clear();
    _candidateSkins.clear();
    // Two on one offer, or one who shares a name with a prisoner already here, could not be told apart.
    std::vector<LocalizedString> offered;
    for (int i = 0; i < DisplayCandidateCount; ++i) {
        // Added in the same pass as the candidate, which keeps the positions in the two lists
        // equal.
        const PrisonerSkin& skin = _candidateSkins.emplace_back(PrisonerSkin::RandomStyle());
        const auto& candidate = _candidates.emplace_back(Make<AcceptingPrisonerData>());
        candidate->icon = _prisonerSpriteProvider.GetPrisonerSprite(skin);
        candidate->name = _prisonersGenerator.GetRandomFreePrisonerName(offered);
        // Passed to the next draw, so that the generator knows the names already on this offer.
        offered.push_back(candidate->name);
    }
    return _candidates;
}

Acceptables AcceptDataProvider::CreateUnitsFromSelection(const Candidates& selectedData) {
    const DataProvider::Cells beds = _dataProvider.GetFreeCellsForAccept(Count(selectedData));
    Acceptables units;
    // Beds may have been filled since the offer was made: with 3 chosen and 2 beds, the first 2
    // become prisoners and the third is dropped.
    for (int i = 0; i < std::min(Count(selectedData), Count(beds)); ++i) {
        const PrisonerSkin& skin = _candidateSkins.at(IndexOf(_candidates, selectedData[i]));
        units.emplace_back(&_prisonersGenerator.GeneratePrisoner(*selectedData[i], skin, beds[i]));
    }
    _candidates.clear();
    _candidateSkins.clear();
    return units;
}

bool AcceptDataProvider::CanAccept() const {
    return _dataProvider.GetFreeCellsSlotsCount() > 0;
}

int AcceptDataProvider::GetAvailableSlotsCount() const {
    // Gives 0 when no slot is free, the case in which `CanAccept` is false.
    return std::min(_maxPrisonersPerAccept, _dataProvider.GetFreeCellsSlotsCount());
}

Acceptables AcceptDataProvider::GenerateUnits(int count) {
    Candidates chosen = GenerateCandidateData();
    // `chosen` is a copy, so shortening it leaves `_candidates` whole for the skin lookup. The
    // clamp matters at both ends: a negative count would turn into a huge size, and one above the
    // number of candidates would add empty entries that are dereferenced later.
    chosen.resize(std::clamp(count, 0, DisplayCandidateCount));
    return CreateUnitsFromSelection(chosen);
}

Acceptables AcceptDataProvider::GetWaitingForAcceptUnits() const {
    Acceptables units = UnitsOf<IAcceptable>(_prisonersGenerator.GetWaitingForAcceptPrisoners());
    // One who was saved in the registry on his way out is there too.
    std::erase_if(units, [](const IAcceptable* unit) { return unit->IsAccepted(); });
    return units;
}

bool AcceptDataProvider::HasUnits() const {
    // Counts all the generator's prisoners, including those who still wait for admission if it
    // lists them there.
    return !_prisonersGenerator.Prisoners().empty();
}
