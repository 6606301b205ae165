/*
 * Leads the player to whatever still keeps the prisoners in, and finishes once none of them is
 * inside a cell. Door changes and cell entrance changes are watched separately: the first only
 * choose the markers, the second only decide the end. The list of prisoners is pruned along the
 * way, so one who no longer exists cannot hold up the step.
 */
#include "tasks/morning/ReleasePrisonersFromCellStep.h"

#include <algorithm>
#include <utility>

#include "needs/contracts/NeedsTypes.h"
#include "platform/core/Lists.h"
#include "player/devices/MainGatesLever.h"
#include "ui/markers/OffScreenTarget.h"

ReleasePrisonersFromCellStep::ReleasePrisonersFromCellStep(LocalizedString title, SubtaskType taskType,
                                                           OffScreenTarget* marker,
                                                           std::vector<Ref<Prisoner>> prisoners,
                                                           MainGatesLever& mainGatesLever)
    : PrisonTaskStep(std::move(title), taskType, marker),
      _prisoners(std::move(prisoners)),
      _mainGatesLever(mainGatesLever) {}

void ReleasePrisonersFromCellStep::StartStep() {
    // With the lever not yet opened, the marker given to the constructor stays until a door
    // changes.
    if (_mainGatesLever.IsOpened()) SelectMarkers();
    for (const Ref<Prisoner>& prisoner : _prisoners) _subscriptions.Observe(prisoner->CellEntranceTracker(), this);
    for (Door* door : _mainGatesLever.doors) _subscriptions.Observe(*door, this);
}

void ReleasePrisonersFromCellStep::OnDoorStatusChanged(Door&, bool) {
    SelectMarkers();
}

void ReleasePrisonersFromCellStep::CellEntranceTrackerChangedStatus(CellEntranceTracker&) {
    // Has to come first, because the checks below dereference each entry.
    RemoveGone(_prisoners);
    const auto isInside = [](const Ref<Prisoner>& prisoner) { return prisoner->CellEntranceTracker().IsInsideCell(); };
    // One prisoner still inside is enough to wait: with three in the list and two outside, nothing
    // happens yet. An empty list passes and finishes the step.
    if (std::ranges::any_of(_prisoners, isInside)) return;
    for (const Ref<Prisoner>& prisoner : _prisoners) {
        // One who is up and has been told of his release keeps that.
        if (prisoner->HasNeed(NeedsTypes::LeftCell)) prisoner->SetCurrentNeed(std::nullopt);
    }
    Finish();
}

void ReleasePrisonersFromCellStep::SelectMarkers() {
    OffScreenTargetList closedDoors;
    for (const Door* door : _mainGatesLever.doors) {
        // A locked door is left out, as is one that already stands open.
        if (door->IsUnlocked() && !door->IsOpen()) closedDoors.emplace_back(door->OffScreenTarget());
    }
    // One lever mark replaces the door marks while the lever can still do the work. Say two of
    // four doors are unlocked and closed: the lever is marked before it is opened, and those two
    // doors after.
    if (!closedDoors.empty() && !_mainGatesLever.IsOpened())
        return SetOffscreenTarget(_mainGatesLever.openOffScreenTarget);
    // The list may be empty here, and then no door is marked.
    SetOffscreenTargets(closedDoors);
}
