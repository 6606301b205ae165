/*
 * Tracks taken seats in a list of its own and finds a seat's tray place by the seat's index, so
 * both authored lists must match in length and order.
 */
#include "world/kitchen/Table.h"

#include "world/collection/TrayCollectableObject.h"

SceneObject* Table::GetFreeSeat() const {
    for (SceneObject* seat : seats) {
        if (!Contains(_takenSeats, seat)) return seat;
    }
    return nullptr;
}

void Table::SetSeatFree(SceneObject* seat, bool isFree) {
    // Removing first keeps a seat from being listed twice, which would make the free count too
    // low.
    RemoveFirst(_takenSeats, seat);
    if (isFree) {
        OnTableFree(*this);
    } else if (Contains(seats, seat)) {
        _takenSeats.push_back(seat);
    }
}

SceneObject& Table::GetTrayContainerBySeat(const SceneObject* seat) const {
    // A seat of another table has no valid index, and at() then throws.
    return *trayContainers.at(IndexOf(seats, seat));
}

void Table::ClearPlace(const SceneObject* seat) const {
    if (auto* tray = GetTrayContainerBySeat(seat).FindInChildren<TrayCollectableObject>()) tray->Collect();
}
