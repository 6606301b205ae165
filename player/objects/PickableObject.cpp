#include "player/objects/PickableObject.h"

#include "foundation/GameLayers.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/physics/Physics.h"
#include "player/interaction/PlayerObjectsInteractor.h"

namespace {

constexpr float ThrowSpeed = 7;
/// Higher than this it lies on a table or a shelf, where people sit or stand beside it and not on it.
constexpr float FloorHeight = 0.6f;
/// How near a body's surface counts as under his feet.
constexpr float UnderFoot = 0.15f;
/// From a body's middle: outside the capsule by which he is aimed at, with room for the thing itself.
constexpr float ClearOfBody = 0.7f;
/// Room left between the place it is put and a wall behind it.
constexpr float WallMargin = 0.2f;
/// Above where it lies, so that the rays that look for walls pass over the floor.
constexpr float RayHeight = 0.1f;
/// Nearer a body's middle than this it lies on no side of him, and the ways out are tried from +z round.
constexpr float RightUnder = 0.01f;
constexpr LayerMask People = LayerMask::Of({GameLayers::Character});
constexpr LayerMask Walls = LayerMask::Of({GameLayers::Default, GameLayers::Door, GameLayers::Blocker});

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

void PickableObject::EachPhysicsStep(float) {
    if (_currentState != CollectableObjectState::Leaved || rigidbodyComponent->IsKinematic()) return;
    const Vec3 at = Node().Position();
    if (at.y > FloorHeight) return;
    for (const Collider* body : Physics::OverlapSphere(at, UnderFoot, People)) {
        const Vec3 feet = body->Node().Position();
        const Vec3 away = Math::Flat(at - feet);
        const bool hasSide = glm::length(away) > RightUnder;
        const float yaw = hasSide ? Math::YawOf(away) : 0;
        const Vec3 from{feet.x, at.y + RayHeight, feet.z};
        // A body that reaches it through bars or a wall does not stand on it, and must not draw it to his side.
        if (hasSide && Physics::Raycast({from, glm::normalize(away)}, glm::length(away), Walls)) continue;
        // The way out that is nearest to where it lies and not through a wall.
        for (const float turn : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f}) {
            const Vec3 direction = Math::Euler(0, yaw + turn, 0) * Math::Forward;
            if (Physics::Raycast({from, direction}, ClearOfBody + WallMargin, Walls)) continue;
            const Vec3 out = Vec3(feet.x, at.y, feet.z) + direction * ClearOfBody;
            // Not under somebody else's feet, from where it would come back under these on the next step.
            if (!Physics::OverlapSphere(out, UnderFoot, People).empty()) continue;
            Node().SetPosition(out);
            rigidbodyComponent->SetVelocity(Vec3(0));
            return;
        }
    }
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
