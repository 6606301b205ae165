/// A dining table, each of whose seats has a place for a tray.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Lists.h"
#include "platform/scene/Component.h"

class Table final : public Component {
public:
    std::vector<SceneObject*> seats;
    /// In the order of the seats.
    std::vector<SceneObject*> trayContainers;

    Event<Table&> OnTableFree;

    bool HaveFreeSeat() const { return GetFreeSeatsCount() > 0; }
    int GetFreeSeatsCount() const { return Count(seats) - Count(_takenSeats); }
    /// The first, or null.
    SceneObject* GetFreeSeat() const;
    void SetSeatFree(SceneObject* seat, bool isFree);
    SceneObject& GetTrayContainerBySeat(const SceneObject* seat) const;
    /// Puts away a tray left from an earlier meal. With the door never shut, they would pile up inside each other.
    void ClearPlace(const SceneObject* seat) const;

private:
    std::vector<SceneObject*> _takenSeats;
};
