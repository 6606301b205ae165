/// Tells need generation which objects of the prison are taken and which room belongs to a need.
#pragma once

#include "needs/bindings/NeedObjects.h"
#include "needs/contracts/IRoomObjectProvider.h"
#include "platform/core/Ref.h"

class PrisonController;

class PrisonRoomObjectProvider final : public Object, public IRoomObjectProvider {
public:
    /// Registers the rooms that are need objects themselves.
    explicit PrisonRoomObjectProvider(PrisonController& prisonController);

    void RegisterNeedObject(INeedObject& needObject);

    bool IsNeedObjectBusy(NeedsTypes type) const override { return _needObjects.IsBusy(type); }
    void SetNeedObjectBusy(NeedsTypes type, bool isBusy) override { _needObjects.SetBusy(type, isBusy); }
    IRoom* GetRoomForNeed(NeedsTypes needType) const override;
    IRoom* GetTargetTransitRoom(NeedsTypes needType) const override;

private:
    PrisonController& _prisonController;
    NeedObjects _needObjects;
};
