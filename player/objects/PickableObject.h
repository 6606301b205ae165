/// Anything that the player or a prisoner can carry, and that falls or flies when it leaves the hand.
#pragma once

#include "foundation/patterns/GameObjectPool.h"
#include "foundation/patterns/Observator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/interaction/InteractableObject.h"

class MovementTracker;
class OffScreenTarget;
class PickableObject;
class SFXAudioSource;

// In its pool, in its place, in a hand, left lying.
NAMED_ENUM(CollectableObjectState, NotActive, Ready, Picked, Leaved);
NAMED_ENUM(HoldingInHandType, Book, Guitar, Ball, Paper, CleanUpTools, Tray, Weapon, Clothes, Glasses);

class IPickableObjectStateObserver {
public:
    virtual ~IPickableObjectStateObserver() = default;

    virtual void PickableObjectStateChanged(PickableObject&, CollectableObjectState) {}
};

class PickableObject : public InteractableObject, public IPoolableObject, public ICollisionListener {
public:
    Required<Rigidbody> rigidbodyComponent{"rigidbodyComponent"};
    Required<Collider> colliderComponent{"colliderComponent"};
    Required<OffScreenTarget> offScreenTarget{"offScreenTarget"};
    Required<MovementTracker> movementTracker{"movementTracker"};
    /// Plays when the thrown object first hits something.
    Required<SFXAudioSource> audioSource{"audioSource"};
    HoldingInHandType holdingInHandType = HoldingInHandType::Book;
    LocalizedString pickUpCommandLabel;
    /// For clothes it is the suit id.
    std::string AnaliticsID;

    CollectableObjectState CurrentState() const { return _currentState; }
    /// Becoming `Ready` makes the body kinematic.
    void SetState(CollectableObjectState state);
    void AddStateObserver(IPickableObjectStateObserver* observer) { _stateObservator.AddObserver(observer); }
    void RemoveStateObserver(IPickableObjectStateObserver* observer) { _stateObservator.RemoveObserver(observer); }
    bool HasStateObserver(const IPickableObjectStateObserver* observer) const;

    void Init() override;
    void Dispose() override;
    virtual void OnPicked();
    virtual void Throw(Vec3 direction);
    virtual void FallDown();
    void OnDropped();

    void SetInteractable(bool isInteractable);
    /// While set, these replace the Take command and the title record.
    void SetAdditionalCommand(std::shared_ptr<CommandData> command) { _additionalCommand = std::move(command); }
    void SetAdditionalInteractionData(std::shared_ptr<IInteractionData> data);

    bool IsInteractable() const override { return _isInteractable; }
    void OnInteractionStarted(PlayerInteractionType type) override;
    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor& interactor) override;
    Commands GetCommandsForInteractor(PlayerObjectsInteractor& interactor) override;
    std::shared_ptr<IInteractionData> GetInteractionData() override;

    void OnCollisionEnter(Collider& other) override;

protected:
    /// Switches between lying in the world, and staying wherever it is put.
    void SetPhysical(bool isPhysical);
    /// Left lying on the floor where somebody stands, it comes out from under his feet: he would hide it from the aim
    /// for as long as he stood there.
    void EachPhysicsStep(float deltaTime) override;

private:
    Observator<IPickableObjectStateObserver> _stateObservator;
    CollectableObjectState _currentState = CollectableObjectState::NotActive;
    bool _isInteractable = true;
    bool _isWaitingForCollision = false;
    std::shared_ptr<CommandData> _additionalCommand;
    std::shared_ptr<IInteractionData> _additionalInteractionData;
};
