/*
 * Builds the state for one regular action, giving it the rooms, the player, the shared lines and
 * the callback that it needs. PrisonerBehaviorController calls CreateBehavior for each action it
 * takes and passes its own method as the callback, so a finished state can lead to the next
 * action. The new state is returned rather than started here, yet building some of them already
 * claims a seat, picks a viewing place or asks for a machine. The pointers set in Init and
 * replicaConfig must be there before the first call.
 */
#include "characters/behavior/PrisonerBehaviorsFactory.h"

#include <stdexcept>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/combat/PrepareForDuelState.h"
#include "characters/combat/WatchingFightingState.h"
#include "characters/prisoner/Prisoner.h"
#include "characters/states/IdleState.h"
#include "characters/yard/PerformTaskActionState.h"
#include "characters/yard/PrisonerChillingState.h"
#include "foundation/config/ReplicaConfig.h"
#include "platform/firstperson/FirstPersonController.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "tasks/admission/AcceptState.h"
#include "tasks/healup/HealUpState.h"
#include "tasks/kitchen/PrisonerFoodState.h"
#include "tasks/media/MediaState.h"
#include "tasks/morning/ChangeClothesState.h"
#include "tasks/morning/CleanCellState.h"
#include "tasks/post/SendParcelState.h"
#include "tasks/release/ReleaseState.h"
#include "tasks/rest/PrisonerRestState.h"
#include "tasks/rest/SleepingInstantlyState.h"
#include "tasks/shave/ShaveState.h"
#include "tasks/shower/ShowerState.h"
#include "tasks/toilet/ToiletPeeState.h"
#include "tasks/toilet/ToiletWishState.h"
#include "tasks/transit/TransitionToIdleContextState.h"
#include "world/inventory/InventoryController.h"
#include "world/places/CombatArea.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/MediaRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/WorkShopController.h"
#include "world/rooms/YardRoomController.h"
#include "world/workshop/FactoryController.h"
#include "world/workshop/PrisonerWorkingState.h"

// Keeps plain pointers and owns nothing. CreateBehavior follows them without a null check, so this
// has to come before the first action.
void PrisonerBehaviorsFactory::Init(PrisonController& prisonController, FirstPersonController& player,
                                    PlayerObjectsInteractor& playerObjectsInteractor,
                                    IFightUnitHandler& fightUnitHandler, InventoryController& inventoryController,
                                    PlayerCombatController& playerCombatController, IRehabilitationSource&,
                                    FactoryController& factoryController, IDuelFightersProvider& duelFightersProvider) {
    _prisonController = &prisonController;
    _player = &player;
    _playerObjectsInteractor = &playerObjectsInteractor;
    _fightUnitHandler = &fightUnitHandler;
    _inventoryController = &inventoryController;
    _playerCombatController = &playerCombatController;
    _factoryController = &factoryController;
    _duelFightersProvider = &duelFightersProvider;
}

std::shared_ptr<IPrisonerState> PrisonerBehaviorsFactory::CreateBehavior(PrisonerBehaviorController& controller,
                                                                         PrisonerRegularAction action,
                                                                         Callback<> onComplete) {
    Prisoner& prisoner = controller.Prisoner();
    const PrisonController& prison = *_prisonController;
    // Read before the switch, so even an action that speaks no line needs replicaConfig set.
    const ReplicaConfig& lines = *replicaConfig;
    YardRoomController& yard = prison.YardRoomController();

    // The helpers below capture by reference and run only inside this call, so nothing they
    // capture can go out of scope first. onComplete is left unmoved, as other branches use it too.
    const auto transit = [&](PrisonersCollectionArea& area) {
        return Make<TransitionToIdleContextState>(prisoner, area, controller, onComplete, true, true);
    };
    // Stomach and head trouble share one set of lines and differ only in the disease passed on.
    const auto healUp = [&](DiseaseType disease) {
        return Make<HealUpState>(prisoner, _player->Node(), disease, &lines.healUpReplica, onComplete);
    };
    const auto media = [&](DiscDevice& device) {
        // The reservation is read here and cleared on the next line, in that order, or the claim
        // would get null. It serves one visit: a second Game or Film starts without a reserved
        // seat unless a new one is set in between.
        SceneObject* seat = prison.MediaRoomController().ClaimReservedSeat(prisoner.ReservedMediaSeat());
        prisoner.SetReservedMediaSeat(nullptr);
        return Make<MediaState>(prisoner, prison.MediaRoomController(), seat, device, controller, onComplete);
    };

    using Action = PrisonerRegularAction;
    switch (action) {
        // Gets no callback, so this state cannot use one to bring on the next queued action.
        case Action::Idle: return prisoner.CreateIdleState(false, StateType::InCell);
        case Action::ChillingInContext:
            // The factory passes itself along, so the chilling state can ask it for further
            // states.
            return Make<PrisonerChillingState>(prisoner, _fightUnitHandler, *_playerObjectsInteractor, *this,
                                               onComplete);
        case Action::AcceptToPrison:
            return Make<AcceptState>(prisoner, prison.RegistryRoomController(), controller, &lines.acceptReplica,
                                     onComplete);
        case Action::Sleeping: return Make<PrisonerRestState>(prisoner, onComplete);
        case Action::SleepingInstantly: return Make<SleepingInstantlyState>(prisoner, controller, onComplete);
        case Action::CleanCell: return Make<CleanCellState>(prisoner, &lines.cleanCellReplica, controller, onComplete);
        case Action::ChangeClothes:
            return Make<ChangeClothesState>(prisoner, prison.CellRoomController(), &lines.changeClothesReplica,
                                            controller, onComplete);
        case Action::StomachHealUp: return healUp(DiseaseType::Stomach);
        case Action::HeadHealUp: return healUp(DiseaseType::Head);
        case Action::PrepareForDuel:
            return Make<PrepareForDuelState>(prisoner, *_playerCombatController, *_duelFightersProvider,
                                             yard.CombatArea(), controller, onComplete);
        case Action::WatchingFight:
            // The place is picked when the state is made, not when he gets there.
            return Make<WatchingFightingState>(prisoner, yard.CombatArea().GetFreeViewerPosition(),
                                               *_duelFightersProvider, onComplete);
        case Action::WantsToToilet:
            return Make<ToiletWishState>(prisoner, &lines.toiletReplica, controller, onComplete);
        case Action::Pee: return Make<ToiletPeeState>(prisoner, controller, onComplete);
        case Action::Eat:
            return Make<PrisonerFoodState>(prisoner, prison.KitchenRoomController(), yard.ToKitchenCollectionArea(),
                                           &lines.eatReplica, onComplete);
        // Like Idle, this gets no onComplete, so a release has no callback with which to take the
        // next queued action.
        case Action::Release:
            return Make<ReleaseState>(prisoner, prison.RegistryRoomController(), prison.ExitCorridor(), controller,
                                      &lines.releaseReplica);
        // Each transit uses an area kept by the room he leaves: from the workshop it is the
        // workshop's way to the yard, from the yard the yard's way to the cells.
        case Action::TransitFromCellToYard: return transit(prison.CellRoomController().ToYardIdleContext());
        case Action::TransitFromYardToCell: return transit(yard.ToCellsCollectionArea());
        case Action::TransitFormKitchenToYard: return transit(prison.KitchenRoomController().ToYardIdleContext());
        case Action::TransitFormWorkshopToYard: return transit(prison.WorkShopController().ToYardIdleContext());
        case Action::SendParcel:
            return Make<SendParcelState>(prisoner, *prison.PostBox(), controller, _playerObjectsInteractor->Node(),
                                         onComplete);
        case Action::Work:
            // A null machine means that he was given none, and the recursive call further down
            // makes a chilling state with the same callback instead. The controller still holds
            // Work as the current action, for which GetBehaviorId returns "idle", as it does for
            // chilling.
            if (FactoryMachine* machine = _factoryController->SetPrisonerToRandomFactory(prisoner)) {
                return Make<PrisonerWorkingState>(prisoner, *machine, prison.WorkShopController(),
                                                  _playerObjectsInteractor->Node(), yard, onComplete);
            }
            return CreateBehavior(controller, Action::ChillingInContext, onComplete);
        case Action::Shave: return Make<ShaveState>(prisoner, prison.ShowerRoomController(), onComplete);
        case Action::Game: return media(_inventoryController->GameConsole());
        case Action::Film: return media(_inventoryController->DvdPlayer());
        case Action::Shower:
            return Make<ShowerState>(prisoner, prison.ShowerRoomController(),
                                     _inventoryController->ShowerClothesShelf(), controller, onComplete);
    }
    // Reached only by a value without a case above, since each case returns. By then the
    // controller has taken the action off its queue, so it is not tried again.
    throw std::out_of_range("there is no implementation for " + EnumName(action));
}

std::shared_ptr<IPrisonerState> PrisonerBehaviorsFactory::CreatePerformTaskActionState(Prisoner& prisoner,
                                                                                       ActionTaskType type,
                                                                                       Callback<> onComplete) {
    // The callback is moved here, as this is its last use.
    return Make<PerformTaskActionState>(prisoner, _player->Node(), *_prisonController, *_inventoryController, type,
                                        std::move(onComplete));
}
