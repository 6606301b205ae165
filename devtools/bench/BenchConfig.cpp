#include "devtools/bench/BenchConfig.h"

#include "foundation/config/Configs.h"

namespace Prototypes::Needs::Scripts {

void PrisonConfig::Members(JsonMembers& member) {
    Configs::ReadPositive(member, "unitsPerCell", unitsPerCell);
    Configs::ReadPositive(member, "maxUnitsPerAccept", maxUnitsPerAccept);
    Configs::ReadRange(member, "availableOnStartCells", availableOnStartCells, "maxCellsCount", maxCellsCount);
    Configs::ReadPositive(member, "startUnitsCount", startUnitsCount);
    Configs::ReadPositive(member, "tasksToGenerateRehabilitation", tasksToGenerateRehabilitation);
}

void PrisonCapacity::AddCell() {
    if (!CanAddCell()) return;
    ++_cellsCount;
    OnChanged();
}

} // namespace Prototypes::Needs::Scripts
