/// The registry of the prison's rooms, its cells and the facilities that have been built.
#pragma once

#include "foundation/patterns/Observator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

// Declarations are enough here, as the header only passes these types on by pointer, reference or
// Required. Code that calls into one includes its header.
class BarRoomController;
class BarbellsCourt;
class BasketballCourt;
class CasinoRoomController;
class Cell;
class CellsRoomController;
class ChurchRoomController;
class DartsObject;
class ExitCorridor;
class FightClubRoomController;
class HorizontalBarCourt;
class IPurchasablePrisonObjectHandler;
class KitchenRoomController;
class MediaRoomController;
class NeedsSystem;
class PostBox;
// Needed ahead of the class itself, because the observer interface below names it in its
// parameters.
class PrisonController;
class PrisonRoom;
class PrisonerRoom;
class PunchingBagsCourt;
class Refrigerator;
class RegistryRoomController;
class SecurityRoomController;
class ShowerRoomController;
class Telephones;
class VendingMachine;
class WorkShopController;
class YardRoomController;

// Hears of newly built facilities. The bodies are empty rather than pure, so an observer overrides
// just the events that it cares about.
class IPrisonControllerObserver {
public:
    virtual ~IPrisonControllerObserver() = default;
    // Like the other events here, it is raised from TryAddBuilding after the slot is set, so the
    // matching getter on the controller no longer gives null.
    virtual void PrisonControllerOnBuildPunchingBagsCourt(PrisonController&, PunchingBagsCourt&) {}
    virtual void PrisonControllerOnBuildBasketballCourt(PrisonController&, BasketballCourt&) {}
    virtual void PrisonControllerOnBuildPostBox(PrisonController&, PostBox&) {}
    virtual void PrisonControllerOnBuildBarbellsCourt(PrisonController&, BarbellsCourt&) {}
    virtual void PrisonControllerOnBuildHorizontalBarCourt(PrisonController&, HorizontalBarCourt&) {}
    virtual void PrisonControllerOnBuildTelephones(PrisonController&, Telephones&) {}
    virtual void PrisonControllerOnBuildDarts(PrisonController&, DartsObject&) {}
};

// Holds the scene's rooms from the start, and fills in cells and facilities as TryAddBuilding
// receives them. Other code reaches a room by its getter or by its id.
class PrisonController final : public Component, public Observable<IPrisonControllerObserver> {
public:
    /// Built or not.
    std::vector<Cell*> allCells;
    // Init lists this room for both lookups but doesn't call its Init. The same goes for the
    // registry.
    Required<CellsRoomController> cellRoomController{"cellRoomController"};
    Required<::RegistryRoomController> registryRoomController{"registryRoomController"};
    // Found by GetPrisonRoomByID but not by GetPrisonerRoomByID, as it is no PrisonerRoom. Init
    // lists it without calling its Init.
    Required<::SecurityRoomController> securityRoomController{"securityRoomController"};
    Required<::KitchenRoomController> kitchenRoomController{"kitchenRoomController"};
    // Also stands in for the kitchen in both lookups by id.
    Required<::YardRoomController> yardRoomController{"yardRoomController"};
    // Init starts it up but doesn't list it, so neither lookup searches it.
    Required<::WorkShopController> workShopController{"workShopController"};
    // This room and the next three are neither started up nor listed by Init, so the lookups by id
    // don't search them.
    Required<::BarRoomController> barRoomController{"barRoomController"};
    Required<::ChurchRoomController> churchRoomController{"churchRoomController"};
    Required<::FightClubRoomController> fightClubRoomController{"fightClubRoomController"};
    Required<::CasinoRoomController> casinoRoomController{"casinoRoomController"};
    // Started up by Init and listed for GetPrisonRoomByID alone.
    Required<::ShowerRoomController> showerRoomController{"showerRoomController"};
    Required<::MediaRoomController> mediaRoomController{"mediaRoomController"};
    Required<::ExitCorridor> exitCorridor{"exitCorridor"};

    CellsRoomController& CellRoomController() const { return *cellRoomController; }
    ::RegistryRoomController& RegistryRoomController() const { return *registryRoomController; }
    ::SecurityRoomController& SecurityRoomController() const { return *securityRoomController; }
    ::KitchenRoomController& KitchenRoomController() const { return *kitchenRoomController; }
    ::YardRoomController& YardRoomController() const { return *yardRoomController; }
    ::WorkShopController& WorkShopController() const { return *workShopController; }
    ::BarRoomController& BarRoomController() const { return *barRoomController; }
    ::ChurchRoomController& ChurchRoomController() const { return *churchRoomController; }
    ::FightClubRoomController& FightClubRoomController() const { return *fightClubRoomController; }
    ::CasinoRoomController& CasinoRoomController() const { return *casinoRoomController; }
    ::ShowerRoomController& ShowerRoomController() const { return *showerRoomController; }
    ::MediaRoomController& MediaRoomController() const { return *mediaRoomController; }
    ::ExitCorridor& ExitCorridor() const { return *exitCorridor; }

    // Each is null until it is built.
    ::PunchingBagsCourt* PunchingBagsCourt() const { return _punchingBagsCourt; }
    ::BarbellsCourt* BarbellsCourt() const { return _barbellsCourt; }
    ::BasketballCourt* BasketballCourt() const { return _basketballCourt; }
    ::HorizontalBarCourt* HorizontalBarCourt() const { return _horizontalBarCourt; }
    ::Telephones* Telephones() const { return _telephones; }
    ::VendingMachine* VendingMachine() const { return _vendingMachine; }
    ::Refrigerator* Refrigerator() const { return _refrigerator; }
    ::PostBox* PostBox() const { return _postBox; }
    DartsObject* Darts() const { return _darts; }

    // Use this for work that must reach unbuilt cells as well, as Init does with the needs
    // blockers. GetCell searches the built ones instead.
    const std::vector<Cell*>& AllCells() const { return allCells; }
    /// The built cells, in the order in which they were registered.
    const std::vector<Cell*>& ActiveCells() const { return _cells; }
    /// In the order in which need generation searches them. Corridor, workshop and bought rooms are not among them.
    const std::vector<PrisonRoom*>& AllRooms() const { return _prisonRooms; }

    // Run it before any lookup by id: until then the lists are empty and any id but the kitchen's
    // throws. Call it once, because the rooms' own Init adds to what they already hold.
    void Init(NeedsSystem& needsSystem);
    // Records a built object under its type. Null, or a type that has no place here, is ignored
    // without an error. A second facility of the same type replaces the first in its slot and is
    // announced again.
    void TryAddBuilding(IPurchasablePrisonObjectHandler* handler);
    /// Null unless a built cell has that id.
    Cell* GetCell(const std::string& cellId) const;
    // Both give the yard for the kitchen's id, and throw `std::out_of_range` for one that they do not know.
    PrisonRoom& GetPrisonRoomByID(const std::string& roomId) const;
    PrisonerRoom& GetPrisonerRoomByID(const std::string& roomId) const;

private:
    // Grows with each cell passed to TryAddBuilding. Nothing filters out repeats, so pass each
    // cell once.
    std::vector<Cell*> _cells;
    // Assigned as a whole in Init. GetPrisonRoomByID walks it from the front.
    std::vector<PrisonRoom*> _prisonRooms;
    // Holds the cells, yard, kitchen and registry. For the id of a room outside this list
    // GetPrisonerRoomByID throws.
    std::vector<PrisonerRoom*> _prisonerRooms;
    ::PunchingBagsCourt* _punchingBagsCourt = nullptr;
    ::BarbellsCourt* _barbellsCourt = nullptr;
    ::BasketballCourt* _basketballCourt = nullptr;
    ::HorizontalBarCourt* _horizontalBarCourt = nullptr;
    ::Telephones* _telephones = nullptr;
    ::VendingMachine* _vendingMachine = nullptr;
    ::Refrigerator* _refrigerator = nullptr;
    ::PostBox* _postBox = nullptr;
    DartsObject* _darts = nullptr;
};
