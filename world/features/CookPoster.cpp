/*
 * Offers a single command that raises the poster's event.
 */
#include "world/features/CookPoster.h"

Commands CookPoster::GetCommandsForInteractor(PlayerObjectsInteractor&) {
    return {MakeCommand(commandLabel, CommandType::Take, {this, [this] { OnPosterInteract(); }})};
}
