/// The rooms that are bought: locked, with a dead call button, until they are built.
#pragma once

#include "platform/core/Event.h"
#include "platform/routines/Routine.h"
#include "world/construction/IPurchasablePrisonObjectHandler.h"
#include "world/rooms/PrisonRoom.h"

class AlarmButton;

class LockedPrisonRoom : public PrisonRoom, public IPurchasablePrisonObjectHandler {
public:
    Required<AlarmButton> beepButton{"beepButton"};

    void SetInteractionData(const std::optional<BuildingInteractionData>& data) override;
    void SetAsBuilt(bool isBuilt, bool animated) override;
};

class BarRoomController final : public LockedPrisonRoom {};
class CasinoRoomController final : public LockedPrisonRoom {};
class FightClubRoomController final : public LockedPrisonRoom {};

/// A bought room that others wait for.
class BuildablePrisonRoom : public LockedPrisonRoom {
public:
    /// When it is restored as built, or after its build animation.
    Event<BuildablePrisonRoom&> OnBuilt;

    void SendBuiltEvent(BuildablePrisonRoom& room) { OnBuilt(room); }
};

class ChurchRoomController final : public BuildablePrisonRoom {
public:
    void SetAsBuilt(bool isBuilt, bool animated) override;

private:
    Routine Unlock(bool animated);
};
