/*
 * Offers the command that starts the game while the desk is interactable, and an empty command
 * list otherwise.
 */
#include "player/devices/Pulpit.h"

void Pulpit::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    OnCommandsUpdated();
}

Commands Pulpit::GetCommandsForInteractor(PlayerObjectsInteractor&) {
    if (!_isInteractable) return {};
    return {MakeCommand(commandLabel, CommandType::StartRehabilitation, {this, &Pulpit::OnInteracting})};
}
