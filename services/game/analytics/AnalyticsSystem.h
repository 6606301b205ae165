/// Listens to the controllers of the game scene and turns what happens into analytics events.
#pragma once

#include <vector>

#include "characters/interaction/PrisonerInteractor.h"
#include "player/interaction/IPlayerObjectsInteractorObserver.h"
#include "world/construction/BuildingsController.h"
#include "world/population/FollowersController.h"
#include "world/population/PrisonersGenerator.h"

class AdsController;
class ArmoryController;
class LevelController;
class PrisonTask;
class StatueController;
class TasksController;
struct ModifiedSettingsData;

namespace Firebase {

class AnalyticsEventsSender;

// Observes through five interfaces and also subscribes to single events. It only reports and never
// changes the state of the game objects it is told about.
class AnalyticsSystem final : public Object,
                              public IPlayerObjectsInteractorObserver,
                              public IFollowersControllerObserver,
                              public IPrisonersGeneratorObserver,
                              public IBuildingsControllerObserver,
                              public IPrisonerInteractionDataObserver {
public:
    // Subscribes to everything at once, so the controllers and their popovers must be ready before
    // this object is made.
    AnalyticsSystem(PlayerObjectsInteractor& interactor, PrisonersGenerator& prisonersGenerator,
                    DataProvider& dataProvider, BuildingsController& buildingsController,
                    PrisonController& prisonController, LevelController& levelController, GUIController& guiController,
                    PlayerCombatController& combatController, FollowersController& followersController,
                    AnalyticsEventsSender& analyticsEventsSender, AdsController& adsController,
                    ArmoryController& armoryController, StatueController& statueController,
                    TasksController& tasksController);

    void PlayerObjectsInteractorObjectPicked(PlayerObjectsInteractor& interactor, PickableObject& object) override;
    void FollowersControllerAddedFollower(FollowersController& controller, Prisoner& prisoner) override;
    void FollowersControllerRemovedFollower(FollowersController& controller, Prisoner& prisoner) override;
    // Also called by the constructor for prisoners that exist already. A repeated call for the
    // same prisoner does nothing.
    void PrisonersGeneratorAddedNewPrisoner(PrisonersGenerator& generator, Prisoner& prisoner) override;
    // Undoes what adding the prisoner set up, and ignores one that is not in the list.
    void PrisonersGeneratorReleasedPrisoner(PrisonersGenerator& generator, Prisoner& prisoner) override;
    void BuildingControllerOnBuilt(BuildingsController& controller, Building& building) override;
    // `data` may be null; an event is sent only if it holds a task.
    void PrisonerInteractionDataChanged(PrisonerInteractor& interactor, const PrisonerInteractionData* data) override;

private:
    void SubscribeToTasks();
    // Reports aims at build pins and at lockers of unbuilt rooms, except aims for combat.
    void OnAimStarted(IInteractableObject& object, PlayerInteractionType type);
    void OnSettingsChanged(const ModifiedSettingsData& settings);

    // Held by reference and used by handlers long after construction, so it must outlive them.
    AnalyticsEventsSender& _sender;
    TasksController& _tasksController;
    // The prisoners hooked at present. Being in the list means that both the interaction observer
    // and the defeat subscription are in place, so change them together.
    std::vector<Ref<Prisoner>> _prisoners;
};

} // namespace Firebase
