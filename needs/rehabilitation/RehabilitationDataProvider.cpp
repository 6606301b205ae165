/*
 * Answers the controller's questions from the saved data and writes the outcome of a
 * rehabilitation back to it. Room order, queue and tickets all live in DataProvider, so this class
 * keeps no state of its own.
 */
#include "needs/rehabilitation/RehabilitationDataProvider.h"

#include "characters/prisoner/Prisoner.h"
#include "foundation/data/DataProvider.h"
#include "world/population/PrisonersGenerator.h"

bool RehabilitationDataProvider::CanGenerate() const {
    return _dataProvider.RehabilitationResourceData().rehabilitationTickets > 0;
}

std::vector<int> RehabilitationDataProvider::GetRehabilitationUnitsId(int count) const {
    return _dataProvider.GetRehabilitationPrisonersId(count);
}

void RehabilitationDataProvider::AddUnitsToRehabilitation() {
    std::vector<int> ids;
    for (const Prisoner* prisoner : _prisonersGenerator.Prisoners()) {
        // The same test as for a prisoner who arrives later: accepted and still below the maximum
        // score.
        if (prisoner->IsAccepted() && prisoner->RehabilitationPoints() < _dataProvider.MaxRehabilitationScore())
            ids.push_back(prisoner->ID());
    }
    _dataProvider.AddRehabilitationPrisoners(ids);
}

int RehabilitationDataProvider::GetCurrentRehabilitationObjectId() const {
    return _dataProvider.GetCurrentRehabilitationObjectId();
}

std::vector<int> RehabilitationDataProvider::GetRehabilitationObjectsId() const {
    return _dataProvider.GetRehabilitationObjectsId();
}

void RehabilitationDataProvider::OnRehabilitationCompleted(const std::vector<int>& unitsId) {
    // Both changes go into one write, so the queue and the ticket count are saved together. Only
    // the prisoners who are ready for release leave the queue, but one ticket is spent however
    // many took part.
    _dataProvider.InOneWrite([&] {
        _dataProvider.RemovePrisonersFromRehabilitation(_dataProvider.GetReadyToReleasePrisonersFromList(unitsId));
        _dataProvider.DecreaseRehabilitationTickets(1);
    });
}
