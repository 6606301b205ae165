/// The first-person hands: they turn each request into a clip, and move objects in and out at its right moment.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class FirstPersonController;
class HandAnimator;
class IInteractableObject;
class PickableObject;
class PlayerCombatController;
class PlayerObjectsInteractor;
class SFXAudioSource;
class Tray;
class Weapon;
enum class MoveCondition;

class HandController final : public Component {
public:
    Required<HandAnimator> handAnimator{"handAnimator"};
    /// Thrown objects start here and fly along its forward.
    Required<SceneObject> throwPoint{"throwPoint"};
    Required<FirstPersonController> player{"player"};
    /// The longest run of main hits before the other one.
    int maxMainAttackSeries = 2;
    Required<SFXAudioSource> takeObjectAudioSource{"takeObjectAudioSource"};
    Required<SFXAudioSource> movingAudioSource{"movingAudioSource"};
    Required<SFXAudioSource> throwObjectAudioSource{"throwObjectAudioSource"};
    Required<SFXAudioSource> transferObjectAudioSource{"transferObjectAudioSource"};

    // Where each kind of object sits in the hands.
    Required<SceneObject> ballContainer{"ballContainer"};
    Required<SceneObject> guitarContainer{"guitarContainer"};
    Required<SceneObject> bookContainer{"bookContainer"};
    Required<SceneObject> paperOrMedicineContainer{"paperOrMedicineContainer"};
    Required<SceneObject> bucketContainer{"bucketContainer"};
    Required<SceneObject> mopContainer{"mopContainer"};
    Required<SceneObject> clothesContainer{"clothesContainer"};
    Ref<SceneObject> otherObjectsContainer;
    Required<SceneObject> trayContainer{"trayContainer"};
    Required<SceneObject> boxingGlovesContainer{"boxingGlovesContainer"};
    Required<SceneObject> bandagesContainer{"bandagesContainer"};
    Required<SceneObject> parcelContainer{"parcelContainer"};
    Required<SceneObject> weaponContainer{"weaponContainer"};
    Required<SceneObject> glassesContainer{"glassesContainer"};
    Required<SceneObject> largeHatsContainer{"largeHatsContainer"};
    Required<SceneObject> smallHatsContainer{"smallHatsContainer"};
    Required<SceneObject> shoesContainer{"shoesContainer"};
    Required<SceneObject> razorContainer{"razorContainer"};
    Required<SceneObject> discContainer{"discContainer"};
    Required<SceneObject> towelContainer{"towelContainer"};
    Required<SceneObject> dartsContainer{"dartsContainer"};
    Required<SceneObject> shampooContainer{"shampooContainer"};
    Required<SceneObject> telephoneCardContainer{"telephoneCardContainer"};

    void Init(PlayerCombatController& combatController);

    /// No action plays, and the hands are not hidden by a defeat.
    bool CanDoAction() const;
    /// A food is taken only onto a carried tray that wants it.
    bool CanTake(const PickableObject& object) const;
    /// What the hands hold, the drawn weapon too; null while they are empty.
    PickableObject* HeldObject() const { return _pickedObject; }
    /// From a defeat until `ShowIdleHands`.
    bool AreHidden() const { return _areHidden; }

    // Each of these does nothing, and never calls back, unless `CanDoAction`.
    /// `then` runs at the clip's end.
    void TakeObject(PickableObject& object, Callback<> then);
    /// For these three `then` runs at the moment of the throw, the hand-over or the press.
    void ThrowObject(PickableObject& object, Callback<> then);
    void GiveObject(PickableObject& object, Callback<> then);
    void InteractWithObject(IInteractableObject& object, Callback<> then);
    void Attack(PlayerObjectsInteractor& interactor);
    void WrongAction();

    /// What is held falls where it is.
    void DropObject();

    ::Weapon* Weapon() const { return _weapon; }
    void SetWeapon(::Weapon& newWeapon, Vec3 weaponRotation, Vec3 position);
    ::Weapon* RemoveWeapon();
    void TakeWeapon();
    void HideBit(bool isAnimated, bool handsUpOnComplete, bool updateMoveConditions, Callback<> onComplete = {});

    // A defeat lets a running action play out, and refuses every request until `ShowIdleHands`.
    /// `onceFree` runs when no action plays any more, which may be at once.
    void GiveUp(Callback<> onceFree);
    void HideHands();
    void ShowIdleHands();

private:
    void OnMoveConditionChanged(MoveCondition condition);
    void RefreshLoop();
    void OnActionCompleted();
    SceneObject* FindPlace(PickableObject& object) const;
    void Hold(PickableObject& object);
    /// Forgets what is held, and gives it.
    PickableObject* LetGo();
    void OnThrowObject(const Callback<>& then);
    /// From the throw point, along its forward; a strength of 1 is a full throw.
    void Launch(PickableObject& object, float strength = 1);
    void SetWeaponDrawn(bool isDrawn);
    void LowerHands();
    void KeepOutOfWalls(SceneObject& object) const;

    PlayerCombatController* _combatController = nullptr;
    /// The weapon too, while it is drawn.
    Ref<PickableObject> _pickedObject;
    Ref<Tray> _tray;
    Ref<::Weapon> _weapon;
    int _mainAttackCounter = 0;
    bool _areHidden = false;
    bool _isLoweringDue = false;
    Callback<> _onceFree;
};
