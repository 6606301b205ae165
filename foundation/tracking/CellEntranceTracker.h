/// Whether a prisoner is inside a cell. The layers let it meet the cells' entrance volumes and nothing else.
#pragma once

#include "foundation/patterns/Observator.h"
#include "platform/physics/Collider.h"

class CellEntranceTracker;

class ICellEntranceTrackerObserver {
public:
    virtual ~ICellEntranceTrackerObserver() = default;

    virtual void CellEntranceTrackerChangedStatus(CellEntranceTracker& /*tracker*/) {}
};

class CellEntranceTracker final : public Component,
                                  public ITriggerListener,
                                  public Observable<ICellEntranceTrackerObserver> {
public:
    bool IsInsideCell() const { return _isInsideCell; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void SetInsideCell(bool isInside);

    bool _isInsideCell = false;
};
