/*
 * Works out which cell-based needs may be given now, and tells listeners when that may have
 * changed. A need that starts for either prisoner sets _isBusy, which empties the list until that
 * need is completed. The door's toggles lead to a new calculation too.
 */
#include "world/cells/CellNeedsBlocker.h"

#include "characters/prisoner/Prisoner.h"
#include "needs/generation/Need.h"
#include "needs/generation/NeedsSystem.h"
#include "world/cells/Cell.h"

bool CellNeedsBlocker::IsCellBasedNeed(NeedsTypes need) const {
    return Contains(cellBasedNeeds, need);
}

void CellNeedsBlocker::Init(NeedsSystem& needsSystem) {
    needsSystem.OnNeedCreated += {this, &CellNeedsBlocker::OnNeedCreated};
    cell->OnToggle += {this, &CellNeedsBlocker::RefreshAndNotify};
    // Fills the first list without notifying anyone.
    Refresh();
}

void CellNeedsBlocker::OnNeedCreated(Need& need, const std::vector<Ref<INeedSource>>& units) {
    const auto livesHere = [this](const INeedSource* unit) {
        return unit && (unit == cell->FirstPrisoner() || unit == cell->SecondPrisoner());
    };
    // The slots are read when the need arises, so a change of prisoners is taken into account.
    // While busy, further needs are not followed, so just the one that set the flag clears it.
    if (_isBusy || !IsCellBasedNeed(need.NeedType()) || std::ranges::none_of(units, livesHere)) return;
    _isBusy = true;
    need.OnNeedCompleted += {this, &CellNeedsBlocker::OnNeedCompleted};
    RefreshAndNotify();
}

void CellNeedsBlocker::OnNeedCompleted(Need& need) {
    need.OnNeedCompleted -= {this, &CellNeedsBlocker::OnNeedCompleted};
    _isBusy = false;
    RefreshAndNotify();
}

void CellNeedsBlocker::Refresh() {
    // Rebuilt from the full list each time, so ToiletPee comes back once the door is shut.
    _availableNeeds = _isBusy ? std::vector<NeedsTypes>() : cellBasedNeeds;
    if (cell->IsOpened()) std::erase(_availableNeeds, NeedsTypes::ToiletPee);
}

void CellNeedsBlocker::RefreshAndNotify() {
    Refresh();
    OnAvailabilityChanged(*this);
}
