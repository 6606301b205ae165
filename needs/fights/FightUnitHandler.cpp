/*
 * Groups units by the location they have when they are added, and draws a random group that is
 * large enough. Events are raised only when a list has really changed.
 */
#include "needs/fights/FightUnitHandler.h"

#include "foundation/extensions/EnumerableExtensions.h"

void FightUnitHandler::AddCombatUnit(ICombatUnit* unit) {
    IFightLocation* location = unit ? unit->Location() : nullptr;
    if (!location) return;
    auto place = std::ranges::find(_readyForFightUnits, location, &Place::location);
    // A place whose units have all left stays in the list and is used again for the same location.
    if (place == _readyForFightUnits.end()) place = _readyForFightUnits.insert(place, {location, {}});
    if (Contains(place->units, unit)) return;
    place->units.emplace_back(unit);
    OnFightUnitAdded();
}

void FightUnitHandler::RemoveCombatUnit(ICombatUnit* unit) {
    if (!unit) return;
    // Every place is searched, as he may have been moved to another since he was added.
    bool wasReady = false;
    // `|=` does not short-circuit as `||` would, so the search goes on after a first hit.
    for (Place& place : _readyForFightUnits) wasReady |= RemoveFirst(place.units, unit);
    if (wasReady) OnFightUnitRemoved(*unit);
}

bool FightUnitHandler::HaveUnitsReadyForFight() const {
    return !ValidGroups().empty();
}

CombatUnits FightUnitHandler::GetReadyForFightUnits() const {
    return EnumerableExtensions::RandomObject(ValidGroups());
}

std::vector<CombatUnits> FightUnitHandler::ValidGroups() const {
    std::vector<CombatUnits> groups;
    // Works on a copy, so dropping the gone units and moving the list out leave the stored place
    // as it is. With a minimum of 2, places of 3, 1 and 2 units yield two groups.
    for (Place place : _readyForFightUnits) {
        RemoveGone(place.units);
        if (Count(place.units) >= _minUnitsForFight) groups.push_back(std::move(place.units));
    }
    return groups;
}
