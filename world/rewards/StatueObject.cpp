/*
 * Offers a single command, labelled with the statue's title, that raises OnInteract.
 */
#include "world/rewards/StatueObject.h"

Commands StatueObject::GetCommandsForInteractor(PlayerObjectsInteractor&) {
    return {MakeCommand(title, CommandType::Build, {this, [this] { OnInteract(); }})};
}
