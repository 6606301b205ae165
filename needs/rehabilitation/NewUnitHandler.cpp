/*
 * Reacts to prisoners as they arrive, are accepted or are released, and adds their ids to the
 * saved queue or removes them. One who arrives unaccepted is followed through his own OnAccepted
 * event until it fires.
 */
#include "needs/rehabilitation/NewUnitHandler.h"

#include "characters/prisoner/Prisoner.h"
#include "foundation/data/DataProvider.h"

NewUnitHandler::NewUnitHandler(PrisonersGenerator& prisonersGenerator, DataProvider& dataProvider)
    : _dataProvider(dataProvider) {
    prisonersGenerator.AddObserver(this);
}

void NewUnitHandler::PrisonersGeneratorAddedNewPrisoner(PrisonersGenerator&, Prisoner& prisoner) {
    if (!prisoner.IsAccepted()) {
        prisoner.OnAccepted += {this, &NewUnitHandler::OnAccepted};
    } else if (prisoner.RehabilitationPoints() < _dataProvider.MaxRehabilitationScore()) {
        _dataProvider.AddRehabilitationPrisoners({prisoner.ID()});
    } else {
        // The game may have been closed between his last points and the end of that rehabilitation.
        _dataProvider.RemovePrisonersFromRehabilitation({prisoner.ID()});
    }
}

void NewUnitHandler::PrisonersGeneratorReleasedPrisoner(PrisonersGenerator&, Prisoner& prisoner) {
    _dataProvider.RemovePrisonersFromRehabilitation({prisoner.ID()});
}

void NewUnitHandler::OnAccepted(IAcceptable& unit) {
    // Unsubscribes at once, so one acceptance queues him once.
    unit.OnAccepted -= {this, &NewUnitHandler::OnAccepted};
    _dataProvider.AddRehabilitationPrisoners({unit.ID()});
}
