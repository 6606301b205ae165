/*
 * Keeps one flag, `_isOpened`, and brings the doors, lamps, handle and ring into line with it. A
 * pull goes through the interactor to `OnInteracting`, which does all of that and tells listeners;
 * `SetOpenedStatus` sets only the handle and lamps, at once and silently.
 */
#include "player/devices/MainGatesLever.h"

#include "foundation/sound/SFXAudioSource.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/tweens/Tweens.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "world/doors/Door.h"

void MainGatesLever::WhenCreated() {
    RememberLitLamps();
    SetHighlighted(false);
}

void MainGatesLever::RememberLitLamps() {
    // Must run before a lamp is first changed, or the default material would be remembered as the
    // lit one. The flag lets only the first call through.
    if (std::exchange(_knowsLitLamps, true)) return;
    _openMaterial = openIndicatorMesh->GetMaterial();
    _closedMaterial = closedIndicatorMesh->GetMaterial();
}

void MainGatesLever::SetOpenedStatus(bool isCellsOpened) {
    _isOpened = isCellsOpened;
    leverTransform->SetLocalRotation(HandleRotation());
    UpdateLamps();
}

void MainGatesLever::SetClosed() {
    // The flag comes first, since `MoveDoors` reads it.
    SetOpenedStatus(false);
    MoveDoors();
}

InteractionIcon MainGatesLever::GetInteractionIconForInteractor(PlayerObjectsInteractor&) {
    return _isOpened ? InteractionIcon::CloseLock : InteractionIcon::OpenLock;
}

Commands MainGatesLever::GetCommandsForInteractor(PlayerObjectsInteractor& interactor) {
    const auto pull = [this, &interactor] {
        interactor.InteractWithObject(*this, {this, &MainGatesLever::OnInteracting});
    };
    if (_isOpened) return {MakeCommand(closeLabel, CommandType::CloseCells, {this, pull})};
    return {MakeCommand(openLabel, CommandType::OpenCells, {this, pull})};
}

void MainGatesLever::OnInteracting() {
    // Flipped before anything else: sound, doors, lamps and handle all read the new value.
    _isOpened = !_isOpened;
    (_isOpened ? openAudioSource : closeAudioSource)->Play();
    MoveDoors();
    UpdateLamps();
    Tweens::LocalRotate(*leverTransform, HandleRotation(), animationDuration);
    OnLevelToggled(_isOpened);
    if (_isOpened) PlayRing();
    // The label and command type depend on the flag, so the commands offered are now out of date.
    OnCommandsUpdated();
}

void MainGatesLever::MoveDoors() {
    for (Door* door : doors) door->ChangeStatus(_isOpened, true);
}

void MainGatesLever::UpdateLamps() {
    // The cells room may set the lever up before the lever's own creation hook has run.
    RememberLitLamps();
    // One lamp is lit at a time; the other gets the default material.
    openIndicatorMesh->SetMaterial(_isOpened ? _openMaterial : defaultMaterial);
    closedIndicatorMesh->SetMaterial(_isOpened ? defaultMaterial : _closedMaterial);
}

Quat MainGatesLever::HandleRotation() const {
    return Math::Euler(_isOpened ? openRotation : closedRotation);
}

void MainGatesLever::PlayRing() {
    // A pull during an earlier ring ends that sequence, so its late stop cannot cut the new ring
    // short.
    _ringSequence.Kill();
    _ringSequence = Tweens::NewSequence(this)
                        .InsertCallback(0, {ringAudioSource, &SFXAudioSource::Play})
                        .InsertCallback(ringAnimationOffset, {this, [this] { SetRinging(true); }})
                        .InsertCallback(ringAnimationLenght, {this, [this] { SetRinging(false); }});
}

void MainGatesLever::SetRinging(bool isRinging) {
    // Enabled before the trigger below is set, and disabled again when the ringing ends.
    ringAnimator->SetEnabled(isRinging);
    if (!isRinging) return ringEffect->Stop();
    ringEffect->Play();
    ringAnimator->SetTrigger("Play");
}
