/*
 * Reads the prison's sizes from JSON, passing an upper limit along with them, and grows the prison
 * one cell at a time up to its maximum.
 */
#include "devtools/bench/BenchConfig.h"

#include "foundation/config/Configs.h"

namespace Prototypes::Needs::Scripts {

void PrisonConfig::Members(JsonMembers& member) {
    Configs::ReadPositive(member, "unitsPerCell", unitsPerCell, Configs::Most::Prisoners);
    Configs::ReadPositive(member, "maxUnitsPerAccept", maxUnitsPerAccept, Configs::Most::Prisoners);
    Configs::ReadRange(member, "availableOnStartCells", availableOnStartCells, "maxCellsCount", maxCellsCount,
                       Configs::Most::Prisoners);
    Configs::ReadPositive(member, "startUnitsCount", startUnitsCount, Configs::Most::Prisoners);
    Configs::ReadPositive(member, "tasksToGenerateRehabilitation", tasksToGenerateRehabilitation,
                          Configs::Most::Things);
}

void PrisonCapacity::AddCell() {
    // At the maximum the call does nothing and OnChanged stays silent.
    if (!CanAddCell()) return;
    // Raised before the event, so a handler that reads Capacity() sees the new size.
    ++_cellsCount;
    OnChanged();
}

} // namespace Prototypes::Needs::Scripts
