/*
 * Finds what the player aims at on each physics step, shows that object and its commands in the
 * HUD, and carries out taking, giving, dropping and fighting through the hand controller. Aiming
 * and keys do nothing until `Init` has run. A hand request first checks that the hands are free,
 * then leaves a callback with the hand controller; the callback records the outcome, sets the next
 * hand state and tells the observers. Commands come from the current hand state, so they are asked
 * for again when the selection or that state changes.
 */
#include "player/interaction/PlayerObjectsInteractor.h"

#include <array>

#include "characters/combat/IFighter.h"
#include "characters/combat/PrisonerCombatController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/components/TapInputTracker.h"
#include "foundation/extensions/PhysicsExtensions.h"
#include "foundation/logging/DTDebug.h"
#include "foundation/weapons/Weapon.h"
#include "platform/application/Application.h"
#include "platform/canvas/RectTransform.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RayBundle.h"
#include "platform/rendering/Camera.h"
#include "platform/tweens/Tweens.h"
#include "player/combat/ICombatActionsHandler.h"
#include "player/hands/HandAnimator.h"
#include "player/hands/HandController.h"
#include "player/objects/Tray.h"
#include "player/states/PlayerStateMachine.h"
#include "tasks/kitchen/FoodTaskData.h"
#include "ui/GUIController.h"
#include "ui/hud/GUIActionButton.h"
#include "ui/hud/GUICommandPanel.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIInteractionView.h"
#include "world/doors/Locker.h"
#include "world/furniture/AlarmButton.h"

namespace {

constexpr float RaycastDistance = 3;
/// In pixels of a screen 1080 high: how far beside the crosshair a small thing still counts as aimed at.
constexpr float AimTolerance = 26;

using Observer = IPlayerObjectsInteractorObserver;

/// Those on the collider's object or, failing that, on the nearest above it: a character's collider follows his pose.
std::vector<IInteractableObject*> InteractablesOf(const Collider* collider) {
    // A null collider skips the loop and gives an empty list. The climb stops at the first node
    // with a match, so a parent's interactable is hidden by one on its child.
    for (SceneObject* node = collider ? &collider->Node() : nullptr; node; node = node->Parent()) {
        if (auto found = node->FindAll<IInteractableObject>(); !found.empty()) return found;
    }
    return {};
}

} // namespace

// Keeps plain pointers to the HUD view, the state machine, the combat handler and the player, so
// these must outlive its use of them.
void PlayerObjectsInteractor::Init(GUIController& guiController, PlayerStateMachine& stateMachine,
                                   ICombatActionsHandler& combatActionsHandler, IFighter& playerFighter,
                                   const std::vector<TapInputTracker*>& inputTrackers, FirstPersonController& player) {
    _hudView = guiController.hudView;
    _combatActionsHandler = &combatActionsHandler;
    _hudView->actionButton->OnPressed += {this, &PlayerObjectsInteractor::OnAction};
    _hudView->dropButton->OnPressed += {this, &PlayerObjectsInteractor::OnDrop};
    _hudView->fightButton->OnPressed += {this, &PlayerObjectsInteractor::OnFight};
    _stateMachine = &stateMachine;
    _camera = Camera::Main();
    _isInitialized = true;
    playerFighter.OnDefeated += {this, &PlayerObjectsInteractor::OnPlayerDefeated};
    _player = &player;
    for (TapInputTracker* tracker : inputTrackers) {
        tracker->OnTapDetected += {this, &PlayerObjectsInteractor::OnTapDetected};
    }
    UpdateButtonsState();
    stateMachine.StartEmptyHandState();
}

PlayerInteractionType PlayerObjectsInteractor::GetPlayerInteractionType() const {
    // Callable before `Init`: without a combat handler the answer is Regular.
    const bool isInCombat = _combatActionsHandler && _combatActionsHandler->IsCombatActive();
    return isInCombat ? PlayerInteractionType::Combat : PlayerInteractionType::Regular;
}

// Aiming.

void PlayerObjectsInteractor::EachPhysicsStep(float) {
    if (!_isInitialized) return;
    const PlayerInteractionType type = GetPlayerInteractionType();
    const auto found = InteractablesOf(FindAimedNear(_hudView->interactionView->crossTransform->Node().Position()));
    // Only a single match can be selected; two interactables on one node count as nothing aimed
    // at. An object that is already selected is left alone, so its start notice is not repeated on
    // each step.
    if (found.size() != 1) {
        ResetCurrentObjectIfExist(type);
    } else if (found.front() != _currentObject) {
        Select(*found.front(), type);
    }
    // Runs even when the selection has not changed, because the object's data and the reach of a
    // blow can change while it stays aimed at.
    UpdateSelectedObject(type);
}

Collider* PlayerObjectsInteractor::FindAimedCollider(Vec2 screenPoint) const {
    // The mask leaves out only the ignored layers, not everything that is unusable, so a wall can
    // block what is behind it.
    return AimedAmong(Physics::RaycastAll(_camera->ScreenPointToRay(screenPoint), RaycastDistance, ~ignoreLayers));
}

Collider* PlayerObjectsInteractor::AimedAmong(const std::vector<RaycastHit>& hits) const {
    if (hits.empty()) return nullptr;
    const RaycastHit closest = RaycastHitExtensions::GetClosestHit(hits);
    // Only the closest hit is judged. With a hit at 1 on a layer that is not interactable and a
    // locker at 2, the answer is null, not the locker.
    return interactableLayers.Contains(closest.Node().Layer()) ? closest.collider : nullptr;
}

// A hit right at the point is returned without asking whether it carries an interactable, while a
// hit from the rings must carry exactly one.
Collider* PlayerObjectsInteractor::FindAimedNear(Vec2 screenPoint) const {
    Collider* aimed = FindAimedCollider(screenPoint);
    if (aimed) return aimed;
    // A razor or a lock is hard to keep exactly under the crosshair: rays round it, nearest first, may find it. Each
    // has to reach the thing unhidden, so what lies right under the crosshair always wins. The rings are close enough
    // that of two things on either side the nearer is found first.
    const float radius = AimTolerance * static_cast<float>(Screen::Height()) / 1080;
    // Four rings of eight rays, 45 degrees apart. On a screen 2160 high the radius is 26 * 2160 /
    // 1080 = 52 pixels, so the rings lie at 13, 26, 39 and 52.
    std::array<Ray, 32> rays;
    for (int ring = 0; ring < 4; ++ring) {
        const float share = 0.25f * static_cast<float>(ring + 1);
        for (int step = 0; step < 8; ++step) {
            const float angle = glm::radians(45.0f * static_cast<float>(step));
            // Ring by ring, so array order is also distance order: ring 2, step 3 goes to index
            // 19, and the last ray to 31.
            rays[ring * 8 + step] =
                _camera->ScreenPointToRay(screenPoint + share * radius * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    // They are cast one after another with nothing moving between, so what is near them is looked up once.
    const RayBundle bundle(rays, RaycastDistance, ~ignoreLayers);
    // The first match wins, which relies on the inner rings coming first in the array.
    for (const Ray& ray : rays) {
        Collider* beside = AimedAmong(bundle.RaycastAll(ray, RaycastDistance));
        if (beside && InteractablesOf(beside).size() == 1) return beside;
    }
    return nullptr;
}

void PlayerObjectsInteractor::Select(IInteractableObject& object, PlayerInteractionType type) {
    // The old object has to be told and unsubscribed while `_currentObject` still points to it.
    ResetCurrentObjectIfExist(type);
    _currentObject = object;
    _hasSelection = true;
    object.OnCommandsUpdated += {this, &PlayerObjectsInteractor::UpdateCommands};
    object.OnInteractionStarted(type);
    OnObjectInteractionStart(object, type);
    // Comes last, so changes that the object or a listener made during the start are already in
    // the commands shown.
    UpdateCommands();
}

void PlayerObjectsInteractor::ResetCurrentObjectIfExist(PlayerInteractionType type) {
    // The flag is cleared before anyone is told, so a nested call returns at once and the object
    // hears of the end only once.
    if (!std::exchange(_hasSelection, false)) return;
    if (IInteractableObject* object = _currentObject) {
        object->OnInteractionFinished(type);
        object->OnCommandsUpdated -= {this, &PlayerObjectsInteractor::UpdateCommands};
    }
    // Cleared before the update below, which then only hides the panel.
    _currentObject = nullptr;
    UpdateCommands();
}

void PlayerObjectsInteractor::UpdateSelectedObject(PlayerInteractionType type) {
    GUIInteractionView& view = *_hudView->interactionView;
    const bool isCombat = type == PlayerInteractionType::Combat;
    // In a fight the crosshair marks a prisoner only while a blow would land on him.
    view.SetCrosshairState(_currentObject && !(isCombat && IsSparedByABlow(*_currentObject)), isCombat);
    if (!_currentObject) return view.Clear();
    if (const auto data = _currentObject->GetInteractionData()) return view.ShowInteractionData(data.get(), type);
    DTDebug::LogError("Current interactable object Interaction Data is null", DTLogLayers::PlayerInteractor);
}

// Something other than a prisoner is never spared, and neither is a prisoner while no weapon is in
// hand, so the crosshair still marks a locker during a fight.
bool PlayerObjectsInteractor::IsSparedByABlow(IInteractableObject& object) const {
    const auto* prisoner = dynamic_cast<PrisonerInteractor*>(&object);
    const Weapon* weapon = handController->Weapon();
    if (!prisoner || !weapon) return false;
    return !weapon->WouldHit(*prisoner->Prisoner().combatController);
}

void PlayerObjectsInteractor::UpdateCommands() {
    // The waiting list for parcels can call this before there is a HUD or a state machine.
    if (!_isInitialized) return;
    _hudView->commandPanel->HideCommands();
    if (!_currentObject) return;
    // The hand state decides, not the object alone, so the same object can offer different
    // commands to empty and to full hands.
    const Commands commands = _stateMachine->CurrentState()->GetCommandsForObject(*_currentObject);
    if (!commands.empty()) _hudView->commandPanel->ShowCommands(commands, GetPlayerInteractionType());
}

// A tap on the selected object acts on it; a tap on another one turns the player towards it, and
// the aiming step can then select it. A tap on nothing usable is dropped without raising
// `OnTapInteraction`.
void PlayerObjectsInteractor::OnTapDetected(Vec2 screenPoint) {
    if (_combatActionsHandler->IsDefeat()) return;
    const Collider* tapped = FindAimedNear(screenPoint);
    const auto found = InteractablesOf(tapped);
    if (found.empty()) return;
    const IInteractableObject* object = found.front();
    const auto* prisoner = dynamic_cast<const PrisonerInteractor*>(object);
    if (object == _currentObject) {
        // With the weapon drawn the action is a blow, which a tap on a lock or a shelf is not meant as: it would
        // only keep the hands busy, and the command tapped next would be refused.
        if (prisoner || !_combatActionsHandler->IsCombatActive()) OnAction();
    } else if (prisoner) {
        // A prisoner has a look target of his own; anything else is faced at the centre of its
        // collider's bounds.
        RotateToTarget(prisoner->Prisoner().lookAtTarget->Position());
    } else {
        RotateToTarget(tapped->WorldBounds().Center());
    }
    OnTapInteraction();
}

void PlayerObjectsInteractor::RotateToTarget(Vec3 point) {
    const auto turn = [this](float from, float to, void (FirstPersonController::*set)(float)) {
        // The end is the start plus the signed difference, not the target angle itself: from 350
        // to 10 the value runs up to 370 instead of back through 340 degrees.
        return Tweens::Value(this, from, from + Math::DeltaAngle(from, to), rotationDuration,
                             [this, set](float degrees) { std::invoke(set, *_player, degrees); });
    };
    // A second tap during a turn replaces it; two running sequences would both set yaw and pitch.
    _rotationSequence.Kill();
    _rotationSequence =
        Tweens::NewSequence(this)
            .Append(
                turn(_player->Yaw(), Math::YawOf(point - _player->Node().Position()), &FirstPersonController::SetYaw))
            .Join(turn(_player->Pitch(), _player->PitchTowards(point), &FirstPersonController::SetPitch));
}

// The buttons.

void PlayerObjectsInteractor::EachFrame(float) {
    // The handlers below use the combat handler, which is null before `Init`.
    if (!_isInitialized) return;
    if (Input::WasPressed(Key::E)) OnAction();
    if (Input::WasPressed(Key::R)) OnDrop();
    if (Input::WasPressed(Key::T)) OnFight();
}

void PlayerObjectsInteractor::OnAction() {
    if (handController->AreHidden()) return;
    // In a fight the button belongs to the combat handler, whatever is aimed at.
    if (_combatActionsHandler->IsCombatActive()) return _combatActionsHandler->OnActionPressed();
    auto* actionObject = dynamic_cast<IActionObject*>(_currentObject.Get());
    // An object that is no `IActionObject`, or is not interactable just now, gets no action and no
    // refusal gesture either.
    if (actionObject && _currentObject->IsInteractable()) {
        if (RefusesAction(*_currentObject)) {
            handController->WrongAction();
        } else {
            actionObject->PerformAction();
        }
    }
    // The action may have changed the object's data or ended the selection, so the view is
    // refreshed without waiting for the next physics step.
    UpdateSelectedObject(PlayerInteractionType::Regular);
}

bool PlayerObjectsInteractor::RefusesAction(IInteractableObject& object) const {
    if (const auto* prisoner = dynamic_cast<PrisonerInteractor*>(&object)) {
        // With empty hands a prisoner never refuses; with something held, he has to be able to
        // take it.
        return _pickedObject && !prisoner->CheckCanTakeObject(_pickedObject);
    }
    if (const auto* button = dynamic_cast<AlarmButton*>(&object)) return !button->IsAvailable();
    const auto* locker = dynamic_cast<Locker*>(&object);
    // An open locker refuses when it has to be kept open, a closed one when it cannot be opened.
    // Whatever is none of the three kinds is not refused.
    return locker && (locker->IsOpen() ? locker->KeepOpen() : !locker->CanOpen());
}

void PlayerObjectsInteractor::OnDrop() {
    if (_combatActionsHandler->IsCombatActive()) return;
    // `_pickedObject` stays set until the hand controller runs the callback, which clears it and
    // tells the observers.
    if (_pickedObject) handController->ThrowObject(*_pickedObject, {this, &PlayerObjectsInteractor::OnObjectDropped});
    UpdateSelectedObject(PlayerInteractionType::Regular);
}

// Switches between fighting and empty hands. Busy hands refuse the switch in both directions.
void PlayerObjectsInteractor::OnFight() {
    if (!CanUseHands()) return;
    if (_combatActionsHandler->IsCombatActive()) {
        // Done before the fight stops, and with the type that is being left, so the object hears
        // Combat end rather than Regular.
        ResetCurrentObjectIfExist(PlayerInteractionType::Combat);
        _combatActionsHandler->StopCombat();
        handController->HideBit(true, true, true);
        _stateMachine->StartEmptyHandState();
    } else {
        // Lets go of the object first: the drop sets the empty-hand state, which would otherwise
        // overwrite the fight state set below.
        if (_pickedObject) OnObjectDropped();
        ResetCurrentObjectIfExist(PlayerInteractionType::Regular);
        _combatActionsHandler->StartCombat();
        handController->TakeWeapon();
        _stateMachine->StartFightState();
    }
    // The buttons read their status from the state machine, so this follows the state change.
    UpdateButtonsState();
}

void PlayerObjectsInteractor::UpdateButtonsState() {
    const bool isFighting = _stateMachine->IsIn<FightingState>();
    _hudView->actionButton->ChangeStatus(isFighting);
    _hudView->dropButton->ChangeStatus(_stateMachine->IsIn<HoldingObjectState>());
    _hudView->fightButton->ChangeStatus(isFighting);
}

// The hands.

bool PlayerObjectsInteractor::CanUseHands() const {
    // The order matters: the hands are not asked before `Init` has run.
    return _isInitialized && handController->CanDoAction();
}

bool PlayerObjectsInteractor::CanPickUp() const {
    return CanUseHands() && !_pickedObject && !_combatActionsHandler->IsCombatActive();
}

// False means that nothing was started and `onComplete` will not run. Once true, `onComplete` runs
// even if the object was lost on the way, so it must not assume that the object is held.
bool PlayerObjectsInteractor::PickUpObject(PickableObject& object, Callback<> onComplete) {
    if (!CanPickUp() || !handController->CanTake(object)) return false;
    handController->TakeObject(object, {this, [this, taken = Ref(object), onComplete] {
                                            // The object may be destroyed or taken elsewhere
                                            // during the reach, so it is tracked by a `Ref` and
                                            // compared with what the hands really hold.
                                            const bool isHeld = taken && handController->HeldObject() == taken.Get();
                                            OnObjectPicked(isHeld ? taken.Get() : nullptr);
                                            // Drops the selection, so the next physics step
                                            // selects afresh and asks the new hand state for
                                            // commands.
                                            ResetCurrentObjectIfExist(PlayerInteractionType::Regular);
                                            onComplete();
                                        }});
    // This and the state change below rely on the callback coming after `TakeObject` has returned.
    // Run inside it, the callback would have its carrying state overwritten by the action state.
    _objectBeingTaken = object;
    _stateMachine->StartActionState();
    _observator.Notify(&Observer::PlayerObjectsInteractorStartedObjectPicking, *this, object);
    return true;
}

void PlayerObjectsInteractor::PickUpObjectWhenFree(PickableObject& object, Callback<> onComplete) {
    PickUpOnceFree(object, std::move(onComplete));
}

// The object comes as a `Ref` by value, because the routine goes on after its caller has returned
// and the object may go in the meantime.
Routine PlayerObjectsInteractor::PickUpOnceFree(Ref<PickableObject> object, Callback<> onComplete) {
    // Ends without running `onComplete` if the object is gone, switched off or already in the
    // hands.
    while (object && object->Node().IsActiveSelf() && object != _pickedObject) {
        // `onComplete` is copied, not moved, as a refused attempt needs it again on the next
        // frame.
        if (PickUpObject(*object, onComplete)) co_return;
        co_await NextFrame();
    }
}

void PlayerObjectsInteractor::OnObjectPicked(PickableObject* object) {
    _pickedObject = object;
    // Cleared on failure too, otherwise `ObjectInHands` would go on reporting an object that was
    // never taken.
    _objectBeingTaken = nullptr;
    // It may have gone with its owner, or to somebody else, while the hands reached for it.
    if (!object) return _stateMachine->StartEmptyHandState();
    // The state is set before the notice, so observers find the player already carrying.
    StartCarryingState();
    _observator.Notify(&Observer::PlayerObjectsInteractorObjectPicked, *this, *object);
    UpdateButtonsState();
}

// A tray gets its own state only while there is an order to serve. Without one it is held like
// anything else.
void PlayerObjectsInteractor::StartCarryingState() {
    auto* tray = dynamic_cast<Tray*>(_pickedObject.Get());
    if (tray && _currentTaskData) {
        _stateMachine->StartTrayInteraction(*tray, *_currentTaskData, _foodTaskController);
    } else {
        _stateMachine->StartHoldingObjectState();
    }
}

// Unlike `PickUpObject`, this leaves `_pickedObject` and the hand state alone, since the tray
// remains the carried object.
bool PlayerObjectsInteractor::PickUpContainerObject(PickableObject& object, Callback<> onComplete) {
    if (!CanUseHands() || !handController->CanTake(object)) return false;
    handController->TakeObject(object, {this, [this, onComplete] {
                                            ResetCurrentObjectIfExist(PlayerInteractionType::Regular);
                                            onComplete();
                                        }});
    return true;
}

bool PlayerObjectsInteractor::GiveObject(PickableObject& object, PrisonerInteractor& prisoner) {
    // Only the object recorded as held can be given; one still being taken is refused.
    if (!CanUseHands() || _pickedObject != &object) return false;
    _stateMachine->StartActionState();
    // The hand-over happens later, so the prisoner is held by a `Ref` that can turn out empty.
    handController->GiveObject(object, {this, [this, receiver = Ref(prisoner)] { OnGiveMoment(receiver); }});
    return true;
}

void PlayerObjectsInteractor::OnGiveMoment(PrisonerInteractor* prisoner) {
    if (!prisoner || !prisoner->CurrentInteractionData()) {
        // He has stopped asking since the command was offered.
        handController->DropObject();
        return OnObjectDropped();
    }
    // Refers to the object itself, so it stays usable after `OnObjectTransferred` has cleared
    // `_pickedObject`.
    PickableObject& object = *_pickedObject;
    // Detached from the hand and brought back to unit scale before the prisoner gets it, so no
    // scaling from the hand goes along.
    object.Node().SetParent(nullptr);
    object.Node().SetLocalScale(Vec3(1));
    prisoner->GivePickableObject(&object);
    OnObjectTransferred(object, *prisoner);
}

// Differs from `GiveObject` in that the target is not handed the object here: what becomes of it
// is up to `onComplete`.
bool PlayerObjectsInteractor::TransferObject(PickableObject& object, IInteractableObject& target,
                                             Callback<> onComplete) {
    if (!CanUseHands() || _pickedObject != &object) return false;
    _stateMachine->StartActionState();
    const auto handOver = [this, receiver = Ref(target), onComplete] {
        // A released prisoner can leave while a hat is held out to him.
        if (!receiver) {
            handController->DropObject();
            return OnObjectDropped();
        }
        // Recorded and announced first, because `onComplete` may dispose of the object, which
        // observers and the log still need.
        OnObjectTransferred(*_pickedObject, *receiver);
        UpdateCommands();
        onComplete();
    };
    handController->GiveObject(object, {this, handOver});
    return true;
}

void PlayerObjectsInteractor::OnObjectTransferred(PickableObject& object, IInteractableObject& target) {
    // Cleared before the notice, the reverse of a drop: observers of a transfer find
    // `PickedObject` empty and have to use the argument.
    _pickedObject = nullptr;
    _stateMachine->StartEmptyHandState();
    _observator.Notify(&Observer::PlayerObjectsInteractorObjectTransferred, *this, object, target);
    DTDebug::Log(fmt::format("Player transferred object {}, interactable obj {}", object.Node().Name(),
                             AsObject(&target)->ToString()),
                 DTLogLayers::PlayerInteractor);
    UpdateButtonsState();
}

// Updates the records only; releasing the object from the hands is up to the hand controller. With
// nothing held, the state is still reset but no observer is told.
void PlayerObjectsInteractor::OnObjectDropped() {
    _objectBeingTaken = nullptr;
    _stateMachine->StartEmptyHandState();
    if (PickableObject* object = _pickedObject) {
        _observator.Notify(&Observer::PlayerObjectsInteractorObjectDropped, *this, *object);
    }
    _pickedObject = nullptr;
    // Has to follow both the state change and the clearing, so the commands offered are those for
    // empty hands.
    UpdateCommands();
    UpdateButtonsState();
}

bool PlayerObjectsInteractor::InteractWithObject(IInteractableObject& target, Callback<> onComplete) {
    if (!CanUseHands() || !HandAnimator::CanInteractWith(target)) return false;
    // The state is captured before `StartActionState` replaces it; taken later, it would bring the
    // player back to the action state. The order is captured to notice a change during the press.
    const auto resume = [this, state = _stateMachine->CurrentState(), order = _currentTaskData, onComplete] {
        // A saved tray state was started with the old order, so going back to it would serve that
        // one. `SetTask` leaves the action state alone, and the change is caught up with here.
        if (order != _currentTaskData && dynamic_cast<Tray*>(_pickedObject.Get())) {
            StartCarryingState();
        } else {
            _stateMachine->ChangeState(state);
        }
        onComplete();
    };
    _stateMachine->StartActionState();
    handController->InteractWithObject(target, {this, resume});
    return true;
}

void PlayerObjectsInteractor::OnPlayerDefeated() {
    ResetCurrentObjectIfExist(PlayerInteractionType::Regular);
    // The held object stays recorded until the hands have finished giving up; only then does the
    // callback empty them.
    handController->GiveUp({this, &PlayerObjectsInteractor::EmptyHandsAfterDefeat});
}

void PlayerObjectsInteractor::EmptyHandsAfterDefeat() {
    if (_pickedObject) {
        // The observers are told while the hands still hold the object, then it is released.
        OnObjectDropped();
        return handController->DropObject();
    }
    // The defeat ends the fight and puts the weapon away, so the fight stance goes too: kept, it would offer no
    // commands after he gets up. Any other hand state, a parcel being handed over among them, is left as it is.
    if (_stateMachine->IsIn<FightingState>()) {
        _stateMachine->StartEmptyHandState();
        UpdateButtonsState();
    }
}

// What tasks tell the player.

void PlayerObjectsInteractor::SetTask(std::shared_ptr<FoodTaskData> data) {
    // Orders are compared by pointer, so setting the same one again does not restart the state.
    if (std::exchange(_currentTaskData, data) == data) return;
    // Restarts the carrying state with the new order; when the order is null, a tray falls back to
    // plain holding. In the middle of an action nothing is restarted.
    if (dynamic_cast<Tray*>(_pickedObject.Get()) && _stateMachine->IsIn<HoldingObjectState>()) StartCarryingState();
}

void PlayerObjectsInteractor::SetFoodTaskController(IFoodTaskController* controller) {
    // Read only when a tray state starts, so a new controller does not reach one that is already
    // running.
    _foodTaskController = controller;
}

const std::vector<Ref<Prisoner>>& PlayerObjectsInteractor::PrisonersWaitingForParcel() {
    // Prisoners who no longer exist are dropped on reading. The result refers to the live list, so
    // adding or removing while looping over it would upset the loop.
    RemoveGone(_prisonersWaitingForParcel);
    return _prisonersWaitingForParcel;
}

void PlayerObjectsInteractor::AddPrisonerWaitingForParcel(Prisoner& prisoner) {
    // A prisoner is listed once, however often he is added, so a single removal is enough.
    if (!Contains(_prisonersWaitingForParcel, &prisoner)) _prisonersWaitingForParcel.emplace_back(prisoner);
    UpdateCommands();
}

void PlayerObjectsInteractor::RemovePrisonerWaitingForParcel(Prisoner& prisoner) {
    // The panel is rebuilt only if he was really on the list.
    if (RemoveFirst(_prisonersWaitingForParcel, &prisoner)) UpdateCommands();
}

DialogueOptionList PlayerObjectsInteractor::GetDialogueOptionsForDialogueObject(const IDialogueObject& object) const {
    return _dialogueObjectOptions.GetDialogueOptionsForDialogueObject(object);
}
