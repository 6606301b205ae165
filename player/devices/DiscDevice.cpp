/*
 * Steps a disc player through Off, Opened and Playing, each step started by the end of an
 * animation or of the media. `_config` is set from insertion to the end and bars `Open` meanwhile.
 */
#include "player/devices/DiscDevice.h"

#include "player/devices/DiscDeviceAnimator.h"
#include "player/devices/TV.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "world/collection/CollectableObject.h"

void DiscDevice::Open() {
    if (HasDisc()) return;
    animator->PlayOpen({this, &DiscDevice::OnOpened});
}

void DiscDevice::OnOpened() {
    ChangeState(DiscDeviceState::Opened);
    tvObject->PlayNoise();
}

void DiscDevice::ChangeState(DiscDeviceState state) {
    // `exchange` gives the old state; setting the same one again raises no events.
    if (std::exchange(_state, state) == state) return;
    OnStateChanged(state);
    OnCommandsUpdated();
}

Commands DiscDevice::GetCommandsForInteractor(PlayerObjectsInteractor& interactor) {
    auto* disc = dynamic_cast<Disc*>(interactor.PickedObject());
    if (!disc || disc->discType != discType || _state != DiscDeviceState::Opened) return {};
    const auto insert = [this, &interactor, disc] {
        interactor.TransferObject(*disc, *this, {disc, [this, disc] { OnDiscInserted(*disc); }});
    };
    return {MakeCommand(commandTitle, CommandType::Disk, {disc, insert})};
}

void DiscDevice::OnDiscInserted(Disc& disc) {
    // Set before the drawer moves, so `HasDisc` holds all through the impact and the closing.
    _config = disc.config;
    disc.Node().Get<CollectableObject>().Collect();
    animator->PlayImpact({this, [this] { animator->PlayClose({this, &DiscDevice::OnClosed}); }});
}

void DiscDevice::OnClosed() {
    ChangeState(DiscDeviceState::Playing);
    tvObject->PlayMedia(*_config, discType);
    // Added for each playing and taken off at its end, so that one disc finishes once.
    tvObject->OnMediaFinished += {this, &DiscDevice::OnMediaCompleted};
}

void DiscDevice::OnMediaCompleted() {
    tvObject->OnMediaFinished -= {this, &DiscDevice::OnMediaCompleted};
    // Cleared before the state changes, so a listener that hears Off can open the player straight
    // away.
    _config = nullptr;
    ChangeState(DiscDeviceState::Off);
}
