/*
 * Connects the controllers of the game to the event sender. The constructor makes all lasting
 * subscriptions: through observer interfaces, by binding a sender operation directly where the
 * arguments already fit, or through a handler here where something must be filtered, chosen or
 * converted. Prisoners come and go, so each is hooked when the generator adds it and unhooked when
 * it is released. The list of hooked prisoners keeps these two steps in balance.
 */
#include "services/game/analytics/AnalyticsSystem.h"

#include "characters/combat/PrisonerCombatController.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/config/TaskConfig.h"
#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/data/DataProvider.h"
#include "foundation/interaction/PrisonerInteractionData.h"
#include "player/combat/PlayerCombatController.h"
#include "player/devices/MainGatesLever.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/PickableObject.h"
#include "services/game/ads/AdsController.h"
#include "services/game/analytics/AnalyticsEventsSender.h"
#include "tasks/controller/TasksController.h"
#include "ui/GUIController.h"
#include "ui/level/LevelController.h"
#include "ui/offers/GUIStatuePopover.h"
#include "ui/settings/GUISettingsPopover.h"
#include "world/armory/ArmoryController.h"
#include "world/construction/BuildPin.h"
#include "world/construction/Building.h"
#include "world/doors/Door.h"
#include "world/doors/Locker.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/rewards/StatueController.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/RegistryRoomController.h"

namespace Firebase {
namespace {

using Sender = AnalyticsEventsSender;

/// A door that is listed twice reports twice.
std::vector<Locker*> GetLockers(const PrisonController& prison) {
    // Gathers the doors of three rooms first and then takes the locker of each, because it is the
    // locker that tells of an opening.
    const KitchenRoomController& kitchen = prison.KitchenRoomController();
    const CellsRoomController& cells = prison.CellRoomController();
    const RegistryRoomController& registry = prison.RegistryRoomController();

    std::vector<Door*> doors{&kitchen.ToKitchenIdleContext().TargetDoor(), &kitchen.CageDoor()};
    // The lever controls a list of doors, so all of them are added, while the other doors are
    // named one by one.
    doors.insert(doors.end(), cells.MainGatesLever().doors.begin(), cells.MainGatesLever().doors.end());
    doors.insert(doors.end(), {&cells.Door(), &registry.ToExitIdleContext().TargetDoor(), &registry.CellDoor(),
                               &registry.SecurityDoor(), &registry.RegistryDoor()});
    std::vector<Locker*> lockers;
    for (const Door* door : doors) lockers.push_back(&door->Locker());
    return lockers;
}

} // namespace

// Only the sender and the tasks controller are kept, and both must outlive this object. The others
// are used for subscribing alone. The statue and settings popovers of the GUI controller must be
// set by now, as they are dereferenced here.
AnalyticsSystem::AnalyticsSystem(PlayerObjectsInteractor& interactor, PrisonersGenerator& prisonersGenerator,
                                 DataProvider& dataProvider, BuildingsController& buildingsController,
                                 PrisonController& prisonController, LevelController& levelController,
                                 GUIController& guiController, PlayerCombatController& combatController,
                                 FollowersController& followersController, AnalyticsEventsSender& analyticsEventsSender,
                                 AdsController& adsController, ArmoryController& armoryController,
                                 StatueController& statueController, TasksController& tasksController)
    : _sender(analyticsEventsSender), _tasksController(tasksController) {
    interactor.AddObserver(this);
    followersController.AddObserver(this);
    SubscribeToTasks();
    prisonersGenerator.AddObserver(this);
    dataProvider.OnPlayerLevelUpdated += {&_sender, &Sender::SendLevelUpEvent};
    buildingsController.AddObserver(this);
    levelController.OnDayCompletePopupShown += {&_sender, &Sender::SendShowDayCompletePopoverEvent};
    guiController.OnBuildingsPopoverShowed += {&_sender, &Sender::SendShowBuildingsPopoverEvent};
    guiController.OnTargetsPopoverShowed += {&_sender, &Sender::SendShowTargetsPopoverEvent};
    combatController.OnDefeated += {&_sender, &Sender::SendDefeatEvent};
    combatController.OnHitPrisoner += {&_sender, &Sender::SendHitPrisonerEvent};
    interactor.OnObjectInteractionStart += {this, &AnalyticsSystem::OnAimStarted};
    interactor.OnTapInteraction += {&_sender, &Sender::SendTapInteractionEvent};
    // Prisoners that exist already go through the same handler as later ones, so they are hooked
    // in the same way. Without this loop their interactions and defeats could go unreported.
    for (Prisoner* prisoner : prisonersGenerator.Prisoners())
        PrisonersGeneratorAddedNewPrisoner(prisonersGenerator, *prisoner);
    for (Locker* locker : GetLockers(prisonController))
        locker->OpenedThroughLock += {&_sender, &Sender::SendDoorOpenedEvent};
    prisonController.CellRoomController().MainGatesLever().OnLevelToggled +=
        {&_sender, &Sender::SendMainLeverToggleEvent};
    adsController.OnInterstitialStarted += {&_sender, &Sender::SendInterstitialWatchStartedEvent};
    adsController.OnInterstitialShown += {&_sender, &Sender::SendInterstitialWatchCompletedEvent};
    adsController.OnRewardedAdStarted += {&_sender, &Sender::SendRewardedAdStartedEvent};
    adsController.OnRewardedAdShown += {&_sender, &Sender::SendRewardedAdCompletedEvent};
    statueController.OnStatueChanged += {&_sender, &Sender::SendStatueSelectedEvent};
    armoryController.OnWeaponChanged += {&_sender, &Sender::SendWeaponsChangedEvent};
    // The event passes the popover, but the sender wants a flag, so the state is read here. One
    // subscription covers both opening and closing.
    guiController.statuePopover->ChangedShownState +=
        {this, [this](UI::GUIPopover& popover) { _sender.SendStatuesOpenedChangedEvent(popover.IsShown()); }};
    // Goes through a handler, because one closing can carry several changed settings and each
    // needs its own event.
    guiController.settingsPopover->OnPopoverClosedWithSettingsUpdates += {this, &AnalyticsSystem::OnSettingsChanged};
}

// Pairs each task event with two sender operations, one for wishes and one for other tasks. A
// completed wish is sent as "wish_complete", another completed task as "task_complete".
void AnalyticsSystem::SubscribeToTasks() {
    using Send = void (Sender::*)(const std::string&) const;
    const auto report = [this](Event<PrisonTask&>& event, Send ofWish, Send ofOtherTask) {
        // The two operations are captured by copy, since the handler runs long after this method
        // has returned. The kind of task is read when the event fires, not when subscribing.
        event += {this, [=, this](PrisonTask& task) {
                      std::invoke(task.Config().isWishTask ? ofWish : ofOtherTask, _sender, task.Config().analyticsID);
                  }};
    };
    report(_tasksController.OnTaskCreated, &Sender::SendWishAcceptedEvent, &Sender::SendTaskAcceptedEvent);
    // Combat tasks are announced by an event of their own but reported under the same names as the
    // rest.
    report(_tasksController.OnCombatTaskCreated, &Sender::SendWishAcceptedEvent, &Sender::SendTaskAcceptedEvent);
    report(_tasksController.OnTaskCompleted, &Sender::SendWishCompletedEvent, &Sender::SendTaskCompletedEvent);
    report(_tasksController.OnTaskFailed, &Sender::SendWishFailedEvent, &Sender::SendTaskFailedEvent);
}

void AnalyticsSystem::PlayerObjectsInteractorObjectPicked(PlayerObjectsInteractor&, PickableObject& object) {
    // The object counts as wished for if any listed step of any active task requires it; there is
    // no check that the step is the current one. With no active tasks the result is false.
    const bool isWishObject = std::ranges::any_of(_tasksController.ActiveTasks(), [&](const auto& task) {
        return std::ranges::any_of(task->Steps(), [&](const auto& step) { return step->IsObjectRequired(object); });
    });
    _sender.SendPickUpObjectEvent(object.AnaliticsID, isWishObject);
}

void AnalyticsSystem::FollowersControllerAddedFollower(FollowersController&, Prisoner&) {
    _sender.SendStartFollowingEvent();
}

void AnalyticsSystem::FollowersControllerRemovedFollower(FollowersController&, Prisoner&) {
    _sender.SendStopFollowingEvent();
}

void AnalyticsSystem::PrisonersGeneratorAddedNewPrisoner(PrisonersGenerator&, Prisoner& prisoner) {
    // The constructor's loop and the generator can both bring the same prisoner. A second hook
    // would make each of its defeats count twice.
    if (Contains(_prisoners, &prisoner)) return;
    _prisoners.push_back(prisoner);
    prisoner.Interactor().AddInteractionDataObserver(this);
    prisoner.CombatController().OnDefeated += {&_sender, &Sender::SendPrisonerComaEvent};
}

void AnalyticsSystem::PrisonersGeneratorReleasedPrisoner(PrisonersGenerator&, Prisoner& prisoner) {
    // A prisoner that was never hooked, or is already unhooked, has nothing to undo.
    if (!RemoveFirst(_prisoners, &prisoner)) return;
    prisoner.Interactor().RemoveInteractionDataObserver(this);
    // Must name the same owner and operation as the subscription made when the prisoner was added,
    // or it would not match.
    prisoner.CombatController().OnDefeated -= {&_sender, &Sender::SendPrisonerComaEvent};
}

void AnalyticsSystem::BuildingControllerOnBuilt(BuildingsController&, Building& building) {
    _sender.SendBuiltEvent(building.Config().id);
}

void AnalyticsSystem::PrisonerInteractionDataChanged(PrisonerInteractor&, const PrisonerInteractionData* data) {
    // The data can be null or have no task; neither is reported.
    if (data && data->task) _sender.SendTaskSetEvent(data->task->Config().analyticsID);
}

void AnalyticsSystem::OnAimStarted(IInteractableObject& object, PlayerInteractionType type) {
    // Aiming in order to fight says nothing about interest in a building.
    if (type == PlayerInteractionType::Combat) return;
    // A pin is reported only while its interaction data is enabled.
    if (auto* pin = dynamic_cast<BuildPin*>(&object); pin && pin->IsInteractionDataEnabled()) {
        _sender.SendBuildingPinAimedEvent(pin->BuildingConfig()->id);
    } else if (auto* locker = dynamic_cast<Locker*>(&object); locker && locker->LeadsToUnbuiltRoom()) {
        // Reached only for a locker whose room is not built yet, so aiming at other doors sends
        // nothing.
        _sender.SendCloseBuildingAimedEvent(locker->analyticsID);
    }
}

// The flags are checked independently, so one closing sends from zero to four events.
void AnalyticsSystem::OnSettingsChanged(const ModifiedSettingsData& settings) {
    if (settings.isMusicChanged) _sender.SendSettingsChangedEvent(settings.musicVolume, "music_value_changed");
    if (settings.isSoundChanged) _sender.SendSettingsChangedEvent(settings.soundVolume, "sound_value_changed");
    if (settings.isFPSChanged) _sender.SendFPSChangedEvent(settings.fps);
    if (settings.isSensitivityChanged) {
        // Sensitivity has its own limits, while the sender groups shares from 0 to 1. With limits
        // 1 and 5, a sensitivity of 2 becomes 0.25 and is sent as "0.2-0.4".
        const float share = Math::InverseLerp(settings.minSensitivity, settings.maxSensitivity, settings.sensitivity);
        _sender.SendSettingsChangedEvent(share, "sensitivity_value_changed");
    }
}

} // namespace Firebase
