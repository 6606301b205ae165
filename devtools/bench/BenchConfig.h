/// The size of the bench's prison, and how it grows.
#pragma once

#include "platform/core/Event.h"

class JsonMembers;

namespace Prototypes::Needs::Scripts {

// With these defaults, 2 starting cells of 2 units hold 4, which is exactly startUnitsCount.
struct PrisonConfig {
    int unitsPerCell = 2;
    int maxUnitsPerAccept = 4;
    int maxCellsCount = 10;
    int availableOnStartCells = 2;
    int startUnitsCount = 4;
    int tasksToGenerateRehabilitation = 8;

    void Members(JsonMembers& member);
};

class PrisonCapacity final : public Object {
public:
    PrisonCapacity(int initialCells, int maxCells, int unitsPerCell)
        : _cellsCount(initialCells), _maxCells(maxCells), _unitsPerCell(unitsPerCell) {}

    Event<> OnChanged;

    int CellsCount() const { return _cellsCount; }
    // Derived on each call, so it cannot lag behind the cells: 2 cells of 2 units give 4, a third
    // makes it 6.
    int Capacity() const { return _cellsCount * _unitsPerCell; }
    // The caller brings the number of units; a count of 5 against a capacity of 4 gives -1.
    int GetFreeSlots(int count) const { return Capacity() - count; }
    bool CanAddCell() const { return _cellsCount < _maxCells; }
    void AddCell();

private:
    int _cellsCount;
    int _maxCells;
    int _unitsPerCell;
};

} // namespace Prototypes::Needs::Scripts
