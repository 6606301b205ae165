/// Lets a cell's prisoners have one cell-based need at a time, and no pee while the door is open.
#pragma once

#include "needs/contracts/NeedsTypes.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class Cell;
class INeedSource;
class Need;
class NeedsSystem;

class CellNeedsBlocker final : public Component {
public:
    Required<Cell> cell{"cell"};
    std::vector<NeedsTypes> cellBasedNeeds;

    Event<CellNeedsBlocker&> OnAvailabilityChanged;

    const std::vector<NeedsTypes>& CellBasedNeeds() const { return cellBasedNeeds; }
    /// The cell-based needs that may be given now.
    const std::vector<NeedsTypes>& AvailableNeeds() const { return _availableNeeds; }
    bool IsCellBasedNeed(NeedsTypes need) const;

    void Init(NeedsSystem& needsSystem);

private:
    void OnNeedCreated(Need& need, const std::vector<Ref<INeedSource>>& units);
    void OnNeedCompleted(Need& need);
    void Refresh();
    void RefreshAndNotify();

    bool _isBusy = false;
    std::vector<NeedsTypes> _availableNeeds;
};
