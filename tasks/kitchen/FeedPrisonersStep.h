/// The player fills a tray to each prisoner's order and hands it over.
#pragma once

#include <vector>

#include "characters/interaction/ExpectedObject.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "player/interaction/IPlayerObjectsInteractorObserver.h"
#include "tasks/kitchen/FoodTaskData.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/model/PrisonersGroupStep.h"

class IInteractableObject;
class KitchenRoomController;
class KitchenWindow;
class OffScreenTarget;
class PickableObject;
class PlayerObjectsInteractor;

// Each source tells it one thing: the window whose order stands there, the food task calls how
// full the tray is, the player's hands where the markers belong, and the prisoner himself that he
// has been served.
class FeedPrisonersStep final : public PrisonersGroupStep,
                                public IFoodTaskController,
                                public IPlayerObjectsInteractorObserver,
                                public IPrisonerObjectsInteractorObserver {
public:
    FeedPrisonersStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker,
                      std::vector<Ref<Prisoner>> prisoners, KitchenRoomController& kitchen,
                      PlayerObjectsInteractor& interactor);

    bool IsObjectRequired(const PickableObject& object) const override;
    // The constructor uses it for the first prisoners too, so those who join later are watched in
    // the same way.
    void AddPrisoner(Prisoner& prisoner) override;
    // Builds the marker list anew from the given counts at each call and keeps nothing from the
    // last one.
    void OnFoodTaskDataChanged(const FoodDataList& foods) override;
    // Acts on true alone; a dropped tray is reset in the drop handler instead.
    void SetFoodCollected(bool isCollected) override;

private:
    void Watch(Prisoner& prisoner) override;
    void OnStarted() override;
    // Withdraws the player's task if this prisoner's order is the current one.
    void Forget(Prisoner& prisoner) override;
    void PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor& interactor,
                                                     PickableObject& object) override;
    void PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor& interactor, PickableObject& object) override;
    void PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor& interactor, PickableObject& object,
                                                  IInteractableObject& target) override;
    void PrisonerRecievedObject(PrisonerInteractor& receiver, ExpectedObject expected, PickableObject& object) override;
    // Runs at every update of the window and once at the start, when an order may already be
    // standing there.
    void ApplyWindowOrder();
    void OnStepCompleted() override;

    KitchenRoomController& _kitchen;
    PlayerObjectsInteractor& _interactor;
    KitchenWindow& _playerWindow;
    /// The one of this group whose order stands at the player's window.
    Ref<Prisoner> _currentPrisoner;
    // Set by the first tray that comes out of the player's hands, and never reset.
    bool _hasPlayerServed = false;
};
