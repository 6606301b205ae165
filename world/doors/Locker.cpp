/*
 * Offers the player a command to open or close the door and carries a press through to it. Press
 * withdraws the command and hands the interactor a callback, which leads to Door::ChangeStatus.
 * The door answers through SyncStatus, silently when the movement starts and with a notification
 * when it ends, which brings the command back.
 */
#include "world/doors/Locker.h"

#include "foundation/extensions/RendererExtensions.h"
#include "foundation/interaction/InteractionData.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/core/Make.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "world/doors/Door.h"

void Locker::Init(LocalizedString openCommandLabel, LocalizedString closeCommandLabel) {
    _openCommandLabel = std::move(openCommandLabel);
    _closeCommandLabel = std::move(closeCommandLabel);
    // Copies the public setting into the working flag, and refreshes the commands so that they
    // take up the new labels.
    SetCanOpen(canOpen);
}

void Locker::SyncStatus(bool isOpen, bool shouldNotify) {
    _isOpen = isOpen;
    RendererArrayExtension::SetMaterial(meshRenderers, isOpen ? openMaterial : closedMaterial);
    // A silent call updates the look and the recorded state only; a command withdrawn by a press
    // stays withdrawn until the movement ends.
    if (!shouldNotify) return;
    _isChangingState = false;
    OnCommandsUpdated();
}

void Locker::SetCanOpen(bool value) {
    _canOpen = value;
    OnCommandsUpdated();
}

void Locker::SetKeepOpen(bool value) {
    _keepOpen = value;
    OnCommandsUpdated();
}

void Locker::OnInteracting() {
    audioSource->Play();
    // Kept from before the call, because an accepted ChangeStatus flips _isOpen through SyncStatus
    // before it returns.
    const bool wasOpen = _isOpen;
    if (!IsHeldAsItIs()) {
        if (!wasOpen) OpenedThroughLock(analyticsID);
        door->ChangeStatus(!wasOpen, false);
    }
    // A door that has not moved will never report, so the command has to come back here.
    if (_isOpen == wasOpen) SyncStatus(_isOpen, true);
}

InteractionIcon Locker::GetInteractionIconForInteractor(PlayerObjectsInteractor&) {
    if (_interactionData) return _interactionData->interactionIcon;
    if (IsHeldAsItIs()) return InteractionIcon::CantOpenLock;
    return _isOpen ? InteractionIcon::CloseLock : InteractionIcon::OpenLock;
}

Commands Locker::GetCommandsForInteractor(PlayerObjectsInteractor& interactor) {
    if (!_canOpen || _isChangingState || IsHeldAsItIs()) return {};
    return {MakeCommand(_isOpen ? _closeCommandLabel : _openCommandLabel,
                        _isOpen ? CommandType::CloseDoor : CommandType::OpenDoor,
                        {this, [this, &interactor] { Press(interactor); }})};
}

std::shared_ptr<IInteractionData> Locker::GetInteractionData() {
    // Without a required level, as for a building of the current level, the base class's data is
    // enough.
    if (!_interactionData || _interactionData->requiredLevel.empty()) return InteractableObject::GetInteractionData();
    return Make<LockerInteractionData>(title, _interactionData->buildingName, _interactionData->requiredLevel);
}

void Locker::Press(PlayerObjectsInteractor& interactor) {
    // Has to precede the state change: returning after it would leave the command withdrawn with
    // no movement to restore it.
    if (!interactor.CanUseHands()) return;
    _isChangingState = true;
    OnCommandsUpdated();
    const auto onPressed = [this, &interactor] {
        interactor.SendInteractWithLockerEvent(*this);
        OnInteracting();
    };
    interactor.InteractWithObject(*this, {this, onPressed});
}
