/*
 * Builds prisoners from the same steps whether they are new, restored or part of the start
 * population: Create makes a body and ties it to a cell, InitPrisoner joins it to a saved record,
 * and Register lists and announces it. SetupPrisoners needs Init first, and chooses between a
 * fresh population and the saved one by whether all beds are free. Cell records are shared with
 * the provider, so writing an id into a bed slot books that bed. Leaving takes two steps:
 * RemovePrisoner for the data, then DestroyPrisoner for the body.
 */
#include "world/population/PrisonersGenerator.h"

#include <algorithm>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "characters/suits/PrisonerSuit.h"
#include "foundation/config/prisoners/PrisonerNamesConfig.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/records/AcceptingPrisonerData.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "foundation/logging/DTDebug.h"
#include "foundation/tracking/MovementTracker.h"
#include "needs/rehabilitation/RehabilitationController.h"
#include "platform/core/Log.h"
#include "platform/core/Make.h"
#include "player/combat/PlayerCombatController.h"
#include "tasks/rest/SleepingInstantlyState.h"
#include "world/cells/Cell.h"
#include "world/doors/DoorAutoclose.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/MediaRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/RegistryRoomController.h"

namespace {

// Takes the list by value, so erasing leaves the caller's list alone and keeps the order. Null
// references are dropped before the predicate sees them.
template <class Predicate>
std::vector<Ref<Prisoner>> Those(std::vector<Ref<Prisoner>> prisoners, Predicate matches) {
    std::erase_if(prisoners, [&](const Prisoner* prisoner) { return !prisoner || !matches(*prisoner); });
    return prisoners;
}

// Returns a reference into the record, so that assigning to it books the bed. A negative id means
// that the bed is free.
int& SlotOf(CellData& cellData, int bed) {
    return bed == 0 ? cellData.firstPrisonerID : cellData.secondPrisonerID;
}

} // namespace

void PrisonersGenerator::Init(DataProvider& dataProvider, PrisonController& prisonController,
                              PlayerCombatController& combatController, PrisonerBehaviorsFactory& behaviorsFactory,
                              DialogueController& dialogueController, FactoryController& factoryController,
                              RehabilitationController& rehabilitationController, SceneObject& cameraTransform) {
    _dataProvider = &dataProvider;
    _prison = &prisonController;
    _behaviorsFactory = &behaviorsFactory;
    _dialogueController = &dialogueController;
    _factoryController = &factoryController;
    _rehabilitationController = &rehabilitationController;
    _cameraTransform = &cameraTransform;
    combatController.AddEnemyObserver(this);
}

void PrisonersGenerator::SetupPrisoners() {
    // The records are shared, but saving one rewrites the provider's list.
    const DataProvider::Cells cells = _dataProvider->GetBuiltCellsData();
    // An empty list of cells also passes this test; GenerateStartPopulation then places nobody. On
    // this path the ready event comes from BehaviorControllerSentEvent instead of the end of this
    // method.
    if (std::ranges::all_of(cells, [](const auto& cell) { return cell->FreeSlotsCount() == 2; })) {
        return GenerateStartPopulation(cells);
    }
    for (const auto& cellData : cells) {
        for (int bed : {0, 1}) {
            // Zero is a valid id. The cell is looked up only for an occupied bed, so an empty
            // record does not need a built cell here.
            if (const int id = SlotOf(*cellData, bed); id >= 0) Restore(id, bed, BuiltCell(*cellData));
        }
    }
    OnPrisonersReadyForStart();
}

Prisoner& PrisonersGenerator::GeneratePrisoner(const AcceptingPrisonerData& data, const PrisonerSkin& skin,
                                               const std::shared_ptr<CellData>& cellData) {
    Cell& cell = BuiltCell(*cellData);
    Prisoner& prisoner = Create(cell);
    // Bed 1 is chosen without looking at its slot, so the caller must pass a cell that has a free
    // bed. With slots -1 and 7 the newcomer gets bed 0; with 4 and -1 he gets bed 1.
    const int bed = cellData->firstPrisonerID < 0 ? 0 : 1;
    const Record record = SaveNewRecord(data.name, skin, false, SlotOf(*cellData, bed));
    PutInHoldingCell(prisoner);
    InitPrisoner(prisoner, record, cell, bed, _prison->RegistryRoomController());
    _dataProvider->UpdateCellData(cellData);
    // Comes last, because observers may use his behavior controller as soon as he is announced.
    Register(prisoner);
    return prisoner;
}

void PrisonersGenerator::OnPrisonerAccepted(Prisoner& prisoner) {
    // Lifts the exclusion that PutInHoldingCell set, so the door's auto-close tracks him from now
    // on.
    _prison->RegistryRoomController().CellDoorAutoClose().RemoveTrackingExclusion(prisoner.MovementTracker());
    prisoner.SetAsAccepted(nullptr);
}

void PrisonersGenerator::RemovePrisoner(Prisoner& prisoner) {
    _dataProvider->ReleasePrisoner(prisoner.ID());
    _dataProvider->RemoveSuitData(prisoner.ID());
    RemoveFirst(_prisoners, &prisoner);
    // Sent after he has left the list but while his body still exists, so observers can still
    // unsubscribe from him.
    _observator.Notify(&IPrisonersGeneratorObserver::PrisonersGeneratorReleasedPrisoner, *this, prisoner);
}

// Call RemovePrisoner first: nothing here takes him off _prisoners, and the combat handlers
// dereference every entry of that list.
void PrisonersGenerator::DestroyPrisoner(Prisoner& prisoner) {
    prisoner.Cleanup();
    prisoner.Interactor().PrepareToDestroy();
    prisoner.Node().SetActive(false);
    prisoner.Node().Destroy();
}

std::vector<Ref<Prisoner>> PrisonersGenerator::GetWaitingForAcceptPrisoners() const {
    return _prison->RegistryRoomController().idleStateContext->ContextPrisoners();
}

std::vector<Ref<Prisoner>> PrisonersGenerator::GetAvailableForReleasePrisoners() const {
    const int score = _dataProvider->MaxRehabilitationScore();
    return Those(_prisoners, [&](const Prisoner& prisoner) { return prisoner.Data().rehabilitation >= score; });
}

std::vector<Ref<Prisoner>> PrisonersGenerator::GetAvailablePrisonersForStateType(StateType stateType) const {
    return Those(_prisoners, [&](const Prisoner& prisoner) {
        return prisoner.BehaviorController().GetCurrentStatus().location == stateType;
    });
}

std::vector<Ref<Prisoner>> PrisonersGenerator::GetAcceptedPrisoners() const {
    return Those(_prisoners, [](const Prisoner& prisoner) { return prisoner.IsAccepted(); });
}

LocalizedString PrisonersGenerator::GetRandomPrisonerName() const {
    return prisonerNamesConfig->GetRandomName();
}

LocalizedString PrisonersGenerator::GetRandomFreePrisonerName(const std::vector<LocalizedString>& taken) const {
    std::vector<LocalizedString> free = prisonerNamesConfig->names;
    // With the names A, B and C, A in `taken` and B borne by a listed prisoner, only C is left to
    // draw.
    std::erase_if(free, [&](const LocalizedString& name) {
        return std::ranges::find(taken, name) != taken.end() ||
               std::ranges::any_of(_prisoners,
                                   [&](const Ref<Prisoner>& prisoner) { return prisoner && prisoner->Name() == name; });
    });
    return free.empty() ? GetRandomPrisonerName() : EnumerableExtensions::RandomObject(free);
}

std::vector<Ref<IRehabilitationUnit>> PrisonersGenerator::GetUnits(const std::vector<int>& ids) const {
    std::vector<Ref<IRehabilitationUnit>> units;
    for (int id : ids) {
        // An id without a listed prisoner is skipped, so the result can be shorter than `ids` and
        // its positions need not match. The order of `ids` is kept, and a repeated id gives the
        // same unit again.
        const auto found = Those(_prisoners, [&](const Prisoner& prisoner) { return prisoner.ID() == id; });
        if (!found.empty()) units.emplace_back(found.front());
    }
    return units;
}

void PrisonersGenerator::OnPlayerEnemyAdded(PlayerCombatController&, IFighter&) {
    for (const auto& prisoner : _prisoners)
        prisoner->Interactor().AddDisableReason(InteractionDataDisableReason::PlayerInCombat);
}

void PrisonersGenerator::OnPlayerEnemyRemoved(PlayerCombatController& combatController, IFighter&) {
    // The reason stays on until the last enemy is gone, since the player may be fighting several
    // at once.
    if (combatController.HasEnemies()) return;
    for (const auto& prisoner : _prisoners)
        prisoner->Interactor().RemoveDisableReason(InteractionDataDisableReason::PlayerInCombat);
}

void PrisonersGenerator::BehaviorControllerSentEvent(PrisonerBehaviorController& controller,
                                                     const IBehaviorEvent& event) {
    if (!event.As<PrisonerSleepingStartedEvent>()) return;
    // Each start prisoner is waited for once, so a later sleep must not reach this handler.
    controller.RemoveEventsObserver(this);
    RemoveFirst(_waitingForSleepPrisoners, &controller.Prisoner());
    if (_waitingForSleepPrisoners.empty()) OnPrisonersReadyForStart();
}

void PrisonersGenerator::GenerateStartPopulation(const std::vector<std::shared_ptr<CellData>>& cells) {
    const int target = _dataProvider->StartPrisonersCount();
    // Beds are the outer loop, so each cell gets one occupant before any cell gets two. With 3
    // cells and a target of 4, the first beds of all three are filled, then the second bed of the
    // first cell.
    for (int bed : {0, 1}) {
        for (const auto& cellData : cells) {
            // Register, at the end of PlaceStartPrisoner, is what makes this count grow.
            if (Count(_prisoners) < target) PlaceStartPrisoner(cellData, bed);
        }
    }
    // With 3 cells and a target of 8, 6 are placed and the error reports the 2 left over. The game
    // goes on with fewer prisoners.
    if (const int placed = Count(_prisoners); placed < target) {
        DTDebug::LogError(fmt::format("Placed {0} prisoners. ", placed) +
                              fmt::format("Could not place {0} prisoners due to lack of space.", target - placed),
                          DTLogLayers::PrisonersGeneration);
    }
}

void PrisonersGenerator::PlaceStartPrisoner(const std::shared_ptr<CellData>& cellData, int bed) {
    Cell& cell = BuiltCell(*cellData);
    Prisoner& prisoner = Create(cell);
    // He is not in _prisoners until Register, so this search compares only the names of those
    // placed before him.
    const LocalizedString name = GetRandomFreePrisonerName();
    // Start prisoners are saved as accepted, so they skip the registry.
    const Record record = SaveNewRecord(name, PrisonerSkin::RandomStyle(), true, SlotOf(*cellData, bed));
    prisoner.Node().SetPosition(cell.layingTransforms[bed]->Position());
    prisoner.Node().SetRotation(cell.layingTransforms[bed]->Rotation());
    InitPrisoner(prisoner, record, cell, bed, _prison->CellRoomController());
    // Both the subscription and the waiting entry must exist before SetRegularBehavior, which may
    // send the sleeping event during the call. The waiting list then empties again for each
    // prisoner, which is why the ready event can fire once per start prisoner.
    prisoner.BehaviorController().AddEventsObserver(this);
    _waitingForSleepPrisoners.emplace_back(prisoner);
    prisoner.BehaviorController().SetRegularBehavior(PrisonerRegularAction::SleepingInstantly);
    _dataProvider->UpdateCellData(cellData);
    Register(prisoner);
}

void PrisonersGenerator::Restore(int id, int bed, Cell& cell) {
    const Record record = _dataProvider->GetPrisonerData(id);
    // Returns before Create, so a missing record leaves no body behind, and the other beds are
    // still restored.
    if (!record) return Log::Error("The save puts prisoner {} in a cell, but has no record of him", id);
    Prisoner& prisoner = Create(cell);
    const std::optional<PrisonerProgressData> progress = _dataProvider->GetPrisonerDayProgressData(id);
    // Initializes before setting the behavior, because InitPrisoner supplies the record, the room
    // and the services he works with.
    const auto start = [&](PrisonerRoom& room, PrisonerRegularAction action) {
        InitPrisoner(prisoner, record, cell, bed, room);
        prisoner.BehaviorController().SetRegularBehavior(action);
    };

    // One who was saved in the yard ahead of his mates starts over too, or he would never be accepted.
    if (!record->isAccepted && (!progress || progress->roomId != _prison->RegistryRoomController().RoomId())) {
        PutInHoldingCell(prisoner);
        InitPrisoner(prisoner, record, cell, bed, _prison->RegistryRoomController());
        // No regular behavior is set on this path; he is only marked as waiting.
        prisoner.SetAsWaitingForAccept();
    } else if (!progress || progress->regularBehaviorId == "sleeping") {
        // An accepted prisoner without saved progress lands here too, so the branches below can
        // rely on `progress` being set.
        prisoner.Node().SetPosition(cell.prisonerTransform[bed]->Position());
        start(_prison->CellRoomController(), PrisonerRegularAction::SleepingInstantly);
    } else if (progress->regularBehaviorId == "waitingForAccept") {
        PutInHoldingCell(prisoner);
        start(_prison->RegistryRoomController(), PrisonerRegularAction::AcceptToPrison);
    } else {
        if (record->rehabilitation >= _dataProvider->MaxRehabilitationScore()) prisoner.SetAsWaitingForRelease();
        PrisonerRoom& room = SavedRoom(progress->roomId);
        // The exact position is not restored: he reappears at a random idle point of his saved
        // room, which must have at least one.
        prisoner.Node().SetPosition(room.idleStateContext->GetRandomPointForSpawn().Position());
        start(room, PrisonerRegularAction::ChillingInContext);
    }
    Register(prisoner);
}

// Besides saving the record, this books the bed through `cellSlot`, which must therefore refer
// into the provider's shared cell record, as the result of SlotOf does.
PrisonersGenerator::Record PrisonersGenerator::SaveNewRecord(const LocalizedString& name, const PrisonerSkin& skin,
                                                             bool isAccepted, int& cellSlot) {
    const Record record = Make<GameDatas::PrisonerData>();
    record->id = _dataProvider->NextPrisonerID();
    record->name = name;
    record->isAccepted = isAccepted;
    record->skin = skin;
    // In the same write as his record, or a game that stopped in between would keep a prisoner with no bed for ever.
    cellSlot = record->id;
    _dataProvider->AddPrisonerData(record);
    // The suit is filed under the same id, and RemovePrisoner removes it along with the release.
    _dataProvider->AddPrisonerSuitData(PrisonerSuitData::CreateBasePrisonerSuit(record->id, isAccepted));
    return record;
}

Cell& PrisonersGenerator::BuiltCell(const CellData& cellData) const {
    Cell* cell = _prison->GetCell(cellData.cellId);
    // There is no fallback for a missing cell: the exception passes through SetupPrisoners and
    // GeneratePrisoner to their caller.
    if (!cell) throw std::out_of_range("The save names the cell \"" + cellData.cellId + "\", which is not built");
    return *cell;
}

PrisonerRoom& PrisonersGenerator::SavedRoom(const std::string& roomId) const {
    // An unknown room costs the prisoner only his place, so he is moved to the cell room.
    // Exceptions other than std::out_of_range still pass through.
    try {
        return _prison->GetPrisonerRoomByID(roomId);
    } catch (const std::out_of_range& error) {
        Log::Warning("{}", error.what());
        return _prison->CellRoomController();
    }
}

Prisoner& PrisonersGenerator::Create(Cell& cell) {
    auto& prisoner = prisonerPrefab.Instantiate<Prisoner>(prisonerContainer);
    // The cell learns of him here, but which bed is his is settled only in InitPrisoner.
    cell.SetPrisoner(prisoner);
    return prisoner;
}

void PrisonersGenerator::PutInHoldingCell(Prisoner& prisoner) {
    RegistryRoomController& registry = _prison->RegistryRoomController();
    // Drawn once and kept, because the rotation below must start from the same point; a second
    // draw could give another.
    const Vec3 position = registry.GetRandomSpawnPoint();
    prisoner.Node().SetPosition(position);
    // Turns him towards the door: with the door at (4, 0, 1) and him at (1, 0, 1), the direction
    // is (3, 0, 0).
    prisoner.Node().SetRotation(
        Math::LookRotation(Math::Flat(registry.CellDoorAutoClose().Node().Position() - position)));
    // Keeps the door's auto-close from tracking him until OnPrisonerAccepted undoes this.
    registry.CellDoorAutoClose().AddTrackingExclusion(prisoner.MovementTracker());
}

void PrisonersGenerator::InitPrisoner(Prisoner& prisoner, const Record& record, Cell& cell, int bed,
                                      PrisonerRoom& room) {
    prisoner.Init(*prisonerConfig, *_dataProvider, record, cell, bed, room.idleStateContext, *_behaviorsFactory,
                  *_dialogueController, *_factoryController, *_rehabilitationController, *_cameraTransform);
    // The tracker must get the same room whose idle context was passed above, or the two would
    // disagree about where he is.
    prisoner.MovementTracker().Init(room);
}

void PrisonersGenerator::Register(Prisoner& prisoner) {
    prisoner.SetMediaRoom(_prison->mediaRoomController);
    // Listed before the notice, so observers that read Prisoners() already find him there.
    _prisoners.emplace_back(prisoner);
    _observator.Notify(&IPrisonersGeneratorObserver::PrisonersGeneratorAddedNewPrisoner, *this, prisoner);
}
