#include "player/objects/PickableObject.h"

#include "foundation/sound/SFXAudioSource.h"
#include "player/interaction/PlayerObjectsInteractor.h"

namespace {

constexpr float ThrowSpeed = 7;

} // namespace

void PickableObject::SetState(CollectableObjectState state) {
    if (std::exchange(_currentState, state) == state) return;
    if (state == CollectableObjectState::Ready) rigidbodyComponent->SetKinematic(true);
    _stateObservator.Notify(&IPickableObjectStateObserver::PickableObjectStateChanged, *this, state);
}

bool PickableObject::HasStateObserver(const IPickableObjectStateObserver* observer) const {
    return _stateObservator.HasObserver(observer);
}

void PickableObject::SetPhysical(bool isPhysical) {
    rigidbodyComponent->SetKinematic(!isPhysical);
    colliderComponent->SetEnabled(isPhysical);
}

void PickableObject::Init() {
    rigidbodyComponent->SetVelocity(Vec3(0));
    Node().SetActive(true);
    colliderComponent->SetEnabled(true);
    SetState(CollectableObjectState::Ready);
}

void PickableObject::Dispose() {
    SetState(CollectableObjectState::NotActive);
    rigidbodyComponent->SetVelocity(Vec3(0));
    Node().SetActive(false);
}

void PickableObject::OnPicked() {
    _isWaitingForCollision = false;
    SetPhysical(false);
    SetState(CollectableObjectState::Picked);
}

void PickableObject::OnDropped() {
    Node().SetParent(nullptr);
    // A hand may have shrunk it to fit.
    Node().SetLocalScale(Vec3(1));
    SetPhysical(true);
    SetState(CollectableObjectState::Leaved);
}

void PickableObject::Throw(Vec3 direction) {
    OnDropped();
    _isWaitingForCollision = true;
    rigidbodyComponent->SetVelocity(direction * ThrowSpeed);
}

void PickableObject::FallDown() {
    OnDropped();
}

void PickableObject::OnCollisionEnter(Collider&) {
    if (std::exchange(_isWaitingForCollision, false)) audioSource->Play();
}

void PickableObject::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    if (!isInteractable) SetHighlighted(false);
    OnCommandsUpdated();
}

void PickableObject::SetAdditionalInteractionData(std::shared_ptr<IInteractionData> data) {
    _additionalInteractionData = std::move(data);
}

void PickableObject::OnInteractionStarted(PlayerInteractionType) {
    if (_isInteractable) SetHighlighted(true);
}

InteractionIcon PickableObject::GetInteractionIconForInteractor(PlayerObjectsInteractor&) {
    return InteractionIcon::Take;
}

Commands PickableObject::GetCommandsForInteractor(PlayerObjectsInteractor& interactor) {
    if (_additionalCommand) return {_additionalCommand};
    const auto take = [this, &interactor] { interactor.PickUpObject(*this); };
    return {MakeCommand(pickUpCommandLabel, CommandType::Take, {this, take}, false)};
}

std::shared_ptr<IInteractionData> PickableObject::GetInteractionData() {
    return _additionalInteractionData ? _additionalInteractionData : InteractableObject::GetInteractionData();
}
