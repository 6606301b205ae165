/*
 * Turns each request to the player's hands into a clip on `HandAnimator`, with one callback for
 * the clip's moment and one for its end. The end of an action leads to `OnActionCompleted`, which
 * runs what was put off meanwhile and then picks the idle or walking loop again. `_pickedObject`,
 * `_tray` and `_weapon` say what the hands have; a take or a throw changes them at the clip's
 * moment, not at the request. `Init` must run first, since lowering the hands reads
 * `_combatController`. A defeat sets `_areHidden`, which closes `CanDoAction` until
 * `ShowIdleHands`.
 */
#include "player/hands/HandController.h"

#include "characters/combat/PrisonerCombatController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/extensions/TransformExtensions.h"
#include "foundation/sound/SFXAudioSource.h"
#include "foundation/weapons/Weapon.h"
#include "platform/core/Random.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/physics/Physics.h"
#include "player/combat/PlayerCombatController.h"
#include "player/hands/HandAnimator.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/Ball.h"
#include "player/objects/Book.h"
#include "player/objects/CleanUpTools.h"
#include "player/objects/Disc.h"
#include "player/objects/Food.h"
#include "player/objects/Guitar.h"
#include "player/objects/Parcel.h"
#include "player/objects/Supplies.h"
#include "player/objects/Tray.h"
#include "services/game/analytics/CrashAnalytics.h"
#include "world/wardrobe/Hat.h"

namespace {

/// How far from a wall an object is let go.
constexpr float WallClearance = 0.25f;
/// Of a throw: enough to land a step ahead of him.
constexpr float PutDownStrength = 0.3f;

template <class Kind>
bool Is(const PickableObject& object) {
    return dynamic_cast<const Kind*>(&object) != nullptr;
}

void Seat(SceneObject& object, SceneObject& place) {
    object.SetParent(&place);
    TransformExtensions::ResetLocal(object);
}

IFighter* AimedFighter(const PlayerObjectsInteractor& interactor) {
    const auto* prisoner = dynamic_cast<PrisonerInteractor*>(interactor.CurrentObject());
    return prisoner ? prisoner->Prisoner().combatController.Get() : nullptr;
}

} // namespace

void HandController::Init(PlayerCombatController& combatController) {
    _combatController = &combatController;
    _mainAttackCounter = Random::Range(1, maxMainAttackSeries + 1);
    player->OnMoveConditionChanged += {this, &HandController::OnMoveConditionChanged};
    RefreshLoop();
}

bool HandController::CanDoAction() const {
    return !_areHidden && !handAnimator->IsActionAnimationPlaying();
}

void HandController::OnMoveConditionChanged(MoveCondition condition) {
    const bool isWalking = condition == MoveCondition::Walk;
    // The sound follows walking even while an action plays or the hands are hidden; only the clips
    // below wait for free hands.
    if (isWalking) {
        movingAudioSource->PlayLoop();
    } else {
        movingAudioSource->Stop();
    }
    // A change during an action is not lost: `OnActionCompleted` comes back through `RefreshLoop`,
    // which reads the condition of that moment.
    if (!CanDoAction()) return;
    // `RefreshLoop` may come here with the condition unchanged, so a loop that already plays runs
    // on instead of starting over.
    if (condition == MoveCondition::Idle && !handAnimator->IsIdleAnimationPlaying())
        handAnimator->PlayIdle(_pickedObject);
    if (isWalking && !handAnimator->IsMovingAnimationPlaying()) handAnimator->PlayRun(_pickedObject);
}

void HandController::RefreshLoop() {
    OnMoveConditionChanged(player->CurrentMoveCondition());
}

void HandController::OnActionCompleted() {
    // Both put-off items are taken out of their fields before they run. Lowering the hands is
    // itself a clip that ends here, so a flag left set would lower them again and again.
    std::exchange(_onceFree, {})();
    if (std::exchange(_isLoweringDue, false)) return LowerHands();
    RefreshLoop();
}

// Carrying.

bool HandController::CanTake(const PickableObject& object) const {
    if (const auto* food = dynamic_cast<const Food*>(&object))
        return _tray && _tray->CanPutObjectByType(food->foodType);
    return object.holdingInHandType != HoldingInHandType::Weapon;
}

void HandController::TakeObject(PickableObject& object, Callback<> then) {
    if (!CanDoAction() || !CanTake(object)) return;
    takeObjectAudioSource->Play();
    const auto complete = [this, then] {
        then();
        OnActionCompleted();
    };
    if (Is<Food>(object)) {
        handAnimator->PlayFillTray({&object, [this, &object] { _tray->PutObject(object); }}, {this, complete});
        _tray->AddObject(object);
    } else {
        // Somebody else may take it while the hands reach for it, as the cook takes the top tray: it stays his, and
        // the hands come back empty. What another held already, such as a parcel that is handed over, is taken.
        const bool wasHeld = object.CurrentState() == CollectableObjectState::Picked;
        const auto hold = [this, &object, wasHeld] {
            // An object that was free at the request but is `Picked` now went to somebody else, so
            // `Hold` is skipped. `then` still runs at the clip's end, so a caller learns the
            // outcome from `HeldObject`.
            if (wasHeld || object.CurrentState() != CollectableObjectState::Picked) Hold(object);
        };
        handAnimator->PlayTakeObject(object, {&object, hold}, {this, complete});
    }
}

// The first match wins, and `Is` accepts derived types too, so a derived kind with a place of its
// own must be tested before its base.
SceneObject* HandController::FindPlace(PickableObject& object) const {
    if (Is<Ball>(object)) return ballContainer;
    if (Is<Guitar>(object)) return guitarContainer;
    if (Is<Book>(object)) return bookContainer;
    if (Is<Paper>(object) || Is<Medical>(object)) return paperOrMedicineContainer;
    if (Is<CleanUpTools>(object)) return bucketContainer;
    if (Is<Tray>(object)) return trayContainer;
    if (Is<BoxingGloves>(object)) return boxingGlovesContainer;
    if (Is<Bandages>(object)) return bandagesContainer;
    if (Is<Parcel>(object)) return parcelContainer;
    if (Is<Glasses>(object)) return glassesContainer;
    if (Is<Razor>(object)) return razorContainer;
    if (Is<Disc>(object)) return discContainer;
    if (Is<DartBox>(object)) return dartsContainer;
    if (const auto* hat = dynamic_cast<Hat*>(&object)) return hat->IsLarge() ? largeHatsContainer : smallHatsContainer;
    if (const auto* clothes = dynamic_cast<Clothes*>(&object)) {
        return Is<Shoes>(object) || clothes->bodyPartType == BodyPartType::Shoes ? shoesContainer : clothesContainer;
    }
    if (Is<Towel>(object)) return towelContainer;
    if (Is<Shampoo>(object)) return shampooContainer;
    if (Is<TelephoneCard>(object)) return telephoneCardContainer;
    return nullptr;
}

void HandController::Hold(PickableObject& object) {
    SceneObject* place = FindPlace(object);
    // Checked before anything changes, so an object of an unlisted kind leaves the hands as they
    // were.
    if (!place) return;
    _pickedObject = object;
    _tray = dynamic_cast<Tray*>(&object);
    object.OnPicked();
    Seat(object.Node(), *place);
    if (const auto* tools = dynamic_cast<CleanUpTools*>(&object)) {
        Seat(*tools->bucket, *bucketContainer);
        Seat(*tools->mop, *mopContainer);
    }
}

// Only the fields are cleared; the object's node keeps its parent, and moving it is up to the
// caller. `_tray` goes too, or `CanTake` would still accept food for a tray that has left the
// hands.
PickableObject* HandController::LetGo() {
    _tray = nullptr;
    return std::exchange(_pickedObject, nullptr);
}

void HandController::KeepOutOfWalls(SceneObject& object) const {
    // The hands reach further than the body can go, so what they hold may be beyond a wall or a closed door.
    const Vec3 eye = player->cameraPivot->Position();
    const Ray reach{eye, Math::Normalized(object.Position() - eye)};
    // The ray goes past the object by the clearance, to catch a wall just behind it. With the
    // object 1 from the eye and a wall squarely ahead at 1.1, the ray of 1.25 hits and the object
    // is set back to 0.85; a wall at 1.3 is not reached.
    const float distance = glm::distance(eye, object.Position()) + WallClearance;
    const LayerMask walls = LayerMask::Of({GameLayers::Default, GameLayers::Door, GameLayers::Blocker});
    if (const auto wall = Physics::Raycast(reach, distance, walls)) {
        object.SetPosition(wall->point + wall->normal * WallClearance);
    }
}

void HandController::ThrowObject(PickableObject& object, Callback<> then) {
    if (!CanDoAction()) return;
    throwObjectAudioSource->Play();
    // `object` only chooses the clip; what flies off is whatever `_pickedObject` is at the clip's
    // moment.
    handAnimator->PlayThrowObject(object, {this, [this, then] { OnThrowObject(then); }},
                                  {this, &HandController::OnActionCompleted});
}

void HandController::OnThrowObject(const Callback<>& then) {
    CrashAnalytics::SendCrashEventIfValueIsNull(_pickedObject, "HandController", "OnThrowObject", "_pickedObject");
    if (PickableObject* object = LetGo()) Launch(*object);
    then();
}

void HandController::Launch(PickableObject& object, float strength) {
    // Detached first, so that the scale and position set next no longer depend on the hands. The
    // wall check starts from the throw point's position and must come before the object gets its
    // push.
    object.Node().SetParent(nullptr);
    object.Node().SetLocalScale(Vec3(1));
    object.Node().SetPosition(throwPoint->Position());
    KeepOutOfWalls(object.Node());
    object.Throw(throwPoint->Forward() * strength);
}

void HandController::GiveObject(PickableObject& object, Callback<> then) {
    if (!CanDoAction()) return;
    const auto handOver = [this, then] {
        transferObjectAudioSource->Play();
        then();
    };
    const auto complete = [this] {
        // Until the clip's end `HeldObject` still gives the object, although `then` has already
        // run at the hand-over. Letting go before `OnActionCompleted` makes the next loop one for
        // empty hands.
        LetGo();
        OnActionCompleted();
    };
    handAnimator->PlayGiveObject(object, {this, handOver}, {this, complete});
}

void HandController::DropObject() {
    if (!_pickedObject || _pickedObject == _weapon) return;
    PickableObject* object = LetGo();
    KeepOutOfWalls(object->Node());
    object->FallDown();
}

void HandController::InteractWithObject(IInteractableObject& object, Callback<> then) {
    if (!CanDoAction()) return;
    handAnimator->PlayInteract(object, std::move(then), {this, &HandController::OnActionCompleted}, _pickedObject);
}

void HandController::WrongAction() {
    // Ends in `RefreshLoop` rather than `OnActionCompleted`, because this clip is not an action
    // and must not set off what waits for one.
    if (CanDoAction()) handAnimator->PlayWrongAction({this, &HandController::RefreshLoop});
}

// The weapon.

void HandController::SetWeapon(::Weapon& newWeapon, Vec3 weaponRotation, Vec3 position) {
    _weapon = newWeapon;
    newWeapon.SetReachOrigin(player->cameraPivot.Get());
    SceneObject& node = newWeapon.Node();
    node.SetActive(false);
    Seat(node, *weaponContainer);
    // `Seat` resets the local placement, so the weapon's own offsets must be set after it.
    node.SetLocalPosition(position);
    node.SetLocalEulerAngles(weaponRotation);
}

Weapon* HandController::RemoveWeapon() {
    // Compared while `_weapon` is still set; afterwards a drawn weapon would no longer be
    // recognised and would stay in `_pickedObject`.
    if (_pickedObject == _weapon) LetGo();
    if (_weapon) _weapon->SetReachOrigin(nullptr);
    return std::exchange(_weapon, nullptr);
}

void HandController::SetWeaponDrawn(bool isDrawn) {
    if (_weapon) _weapon->Node().SetActive(isDrawn);
    _pickedObject = isDrawn ? _weapon : nullptr;
}

void HandController::TakeWeapon() {
    // What he holds is tossed a step ahead, where he sees it and can take it again from where he stands. Let fall
    // from the hands it would lie under his feet, out of view, and be lost to him once he walks off to the fight.
    if (_pickedObject && _pickedObject != _weapon) {
        throwObjectAudioSource->Play();
        Launch(*LetGo(), PutDownStrength);
    }
    handAnimator->PlayTakeBit({this, [this] { SetWeaponDrawn(true); }}, {this, &HandController::OnActionCompleted});
}

void HandController::HideBit(bool isAnimated, bool handsUpOnComplete, bool updateMoveConditions,
                             Callback<> onComplete) {
    if (!isAnimated) {
        SetWeaponDrawn(false);
        // This path starts no hiding clip whose end could clear the state, so it is cleared by
        // hand. An action left marked as playing would stop `RefreshLoop` and later requests at
        // `CanDoAction`.
        handAnimator->ResetAnimationPlaying();
        if (updateMoveConditions) RefreshLoop();
        return;
    }
    const auto complete = [this, updateMoveConditions, onComplete] {
        if (updateMoveConditions) OnActionCompleted();
        onComplete();
    };
    handAnimator->PlayHideBit({this, [this] { SetWeaponDrawn(false); }}, handsUpOnComplete, {this, complete});
}

void HandController::Attack(PlayerObjectsInteractor& interactor) {
    if (!CanDoAction() || !_weapon) return;
    // The counter is the number of main hits left in the series. From 2 the swings go main (2 to
    // 1), main (1 to 0), then the other one, after which a new series is drawn.
    const bool isMainAttack = _mainAttackCounter > 0;
    // `firstTarget` is worked out now, as the swing starts, while the second `AimedFighter` runs
    // at the clip's moment, so the weapon gets both. `interactor` is kept by reference and must
    // outlive the clip.
    const auto strike = [this, &interactor, firstTarget = Ref<IFighter>(AimedFighter(interactor))] {
        // A swing that the player's defeat has overtaken hits nobody.
        if (_areHidden || !_weapon) return;
        _weapon->TryHitTarget(AttackType::RightHand, firstTarget, AimedFighter(interactor), _combatController);
    };
    const auto complete = [this, isMainAttack] {
        OnActionCompleted();
        _mainAttackCounter = isMainAttack ? _mainAttackCounter - 1 : Random::Range(1, maxMainAttackSeries + 1);
    };
    _weapon->PlaySwing();
    handAnimator->PlayAttack(isMainAttack, {this, strike}, {this, complete});
}

// Defeat.

void HandController::GiveUp(Callback<> onceFree) {
    _areHidden = true;
    if (!handAnimator->IsActionAnimationPlaying()) return onceFree();
    _onceFree = std::move(onceFree);
}

void HandController::HideHands() {
    _areHidden = true;
    // With an action running, the lowering waits for `OnActionCompleted`, which runs the callback
    // of `GiveUp` first.
    _isLoweringDue = handAnimator->IsActionAnimationPlaying();
    if (!_isLoweringDue) LowerHands();
}

void HandController::LowerHands() {
    // The hands stay down unless they have been called back meanwhile.
    const Callback<> complete{this, &HandController::OnActionCompleted};
    if (_combatController->IsCombatActive()) return handAnimator->PlayHandsDown(complete);
    // The third argument is false because `complete` already is `OnActionCompleted`; with true it
    // would run twice.
    HideBit(true, false, false, complete);
}

void HandController::ShowIdleHands() {
    _areHidden = false;
    // If an action still plays, such as the lowering itself, no clip starts here; its end finds
    // the hands no longer hidden and picks the loop.
    if (CanDoAction()) handAnimator->PlayIdle(nullptr);
}
