/// The hub through which the player touches the world: it aims, offers commands, and takes, throws and hands over.
#pragma once

#include "foundation/GameLayers.h"
#include "foundation/patterns/Observator.h"
#include "platform/math/Shapes.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/tweens/Tween.h"
#include "player/dialogues/DialogueObjectOptions.h"
#include "player/interaction/IInteractableObject.h"
#include "player/interaction/IPlayerObjectsInteractorObserver.h"

class Camera;
class Collider;
class FirstPersonController;
class GUIController;
class GUIHUDView;
class HandController;
class ICombatActionsHandler;
struct RaycastHit;
class IFighter;
class IFoodTaskController;
class Locker;
class PlayerStateMachine;
class Prisoner;
class PrisonerInteractor;
class TapInputTracker;
struct FoodTaskData;

class PlayerObjectsInteractor final : public Component, public Observable<IPlayerObjectsInteractorObserver> {
public:
    LayerMask interactableLayers = GameLayers::Aimable;
    LayerMask ignoreLayers = GameLayers::IgnoredByAim;
    Required<HandController> handController{"handController"};
    /// Seconds that the turn towards a tapped object takes.
    float rotationDuration = 0.3f;
    /// The titles of the commands that the hand states add.
    LocalizedString pickUpCommandLabel;
    LocalizedString giveCommandLabel;

    Event<Locker&> OnInteractedWithLocker;
    Event<IInteractableObject&, PlayerInteractionType> OnObjectInteractionStart;
    Event<> OnTapInteraction;

    void Init(GUIController& guiController, PlayerStateMachine& stateMachine,
              ICombatActionsHandler& combatActionsHandler, IFighter& playerFighter,
              const std::vector<TapInputTracker*>& inputTrackers, FirstPersonController& player);

    IInteractableObject* CurrentObject() const { return _currentObject; }
    /// From the end of the take until the object leaves the hands.
    PickableObject* PickedObject() const { return _pickedObject; }
    /// The same, but from the start of the take.
    PickableObject* ObjectInHands() const { return _pickedObject ? _pickedObject : _objectBeingTaken; }
    PlayerInteractionType GetPlayerInteractionType() const;
    /// The hand states.
    const PlayerStateMachine& StateMachine() const { return *_stateMachine; }

    // The hands refuse a request while they are busy or the player is defeated; it then has no effect and gives false.
    // A command that changes something before making its request asks one of these two first.

    bool CanUseHands() const;
    /// The hands are also empty.
    bool CanPickUp() const;

    bool PickUpObject(PickableObject& object, Callback<> onComplete = {});
    /// For a pick-up that no command started: it waits until `CanPickUp`, and lapses if the object is put away.
    void PickUpObjectWhenFree(PickableObject& object, Callback<> onComplete = {});
    /// Takes a food onto the carried tray.
    bool PickUpContainerObject(PickableObject& object, Callback<> onComplete = {});
    bool GiveObject(PickableObject& object, PrisonerInteractor& prisoner);
    /// `onComplete` runs at the moment of the hand-over, and disposes of the object.
    bool TransferObject(PickableObject& object, IInteractableObject& target, Callback<> onComplete = {});
    /// Works the lever, a locker or the alarm button. `onComplete` runs at the moment of the press.
    bool InteractWithObject(IInteractableObject& target, Callback<> onComplete = {});

    // The three buttons, which are also the keys E, R and T.
    void OnAction();
    void OnDrop();
    void OnFight();
    void ArmWeapon() { OnFight(); }

    void UpdateCommands();
    void UpdateButtonsState();

    /// The kitchen order that the player serves, or none.
    void SetTask(std::shared_ptr<FoodTaskData> data);
    void SetFoodTaskController(IFoodTaskController* controller);

    const std::vector<Ref<Prisoner>>& PrisonersWaitingForParcel();
    void AddPrisonerWaitingForParcel(Prisoner& prisoner);
    void RemovePrisonerWaitingForParcel(Prisoner& prisoner);

    void SendInteractWithLockerEvent(Locker& locker) { OnInteractedWithLocker(locker); }

    /// The options that dialogues offer beyond their own.
    DialogueObjectOptions& DialogueOptions() { return _dialogueObjectOptions; }
    DialogueOptionList GetDialogueOptionsForDialogueObject(const IDialogueObject& object) const;

private:
    void EachFrame(float deltaTime) override;
    void EachPhysicsStep(float deltaTime) override;

    Collider* FindAimedCollider(Vec2 screenPoint) const;
    /// The nearest of the hits, if it can be used.
    Collider* AimedAmong(const std::vector<RaycastHit>& hits) const;
    /// The same, with some tolerance round the point.
    Collider* FindAimedNear(Vec2 screenPoint) const;
    void Select(IInteractableObject& object, PlayerInteractionType type);
    void ResetCurrentObjectIfExist(PlayerInteractionType type);
    void UpdateSelectedObject(PlayerInteractionType type);
    /// A prisoner whom a blow would not touch: too far away, knocked out, or out of the fight where he sits.
    bool IsSparedByABlow(IInteractableObject& object) const;
    bool RefusesAction(IInteractableObject& object) const;
    void OnTapDetected(Vec2 screenPoint);
    void RotateToTarget(Vec3 point);

    Routine PickUpOnceFree(Ref<PickableObject> object, Callback<> onComplete);
    void StartCarryingState();
    void OnObjectPicked(PickableObject* object);
    void OnGiveMoment(PrisonerInteractor* prisoner);
    void OnObjectTransferred(PickableObject& object, IInteractableObject& target);
    void OnObjectDropped();
    void OnPlayerDefeated();
    void EmptyHandsAfterDefeat();

    Ref<Camera> _camera;
    GUIHUDView* _hudView = nullptr;
    PlayerStateMachine* _stateMachine = nullptr;
    ICombatActionsHandler* _combatActionsHandler = nullptr;
    FirstPersonController* _player = nullptr;
    bool _isInitialized = false;

    Ref<IInteractableObject> _currentObject;
    /// Outlasts `_currentObject`, so that the commands of an object that is gone are taken down.
    bool _hasSelection = false;
    Ref<PickableObject> _pickedObject;
    Ref<PickableObject> _objectBeingTaken;
    std::shared_ptr<FoodTaskData> _currentTaskData;
    Ref<IFoodTaskController> _foodTaskController;
    Sequence _rotationSequence;
    DialogueObjectOptions _dialogueObjectOptions;
    std::vector<Ref<Prisoner>> _prisonersWaitingForParcel;
};
