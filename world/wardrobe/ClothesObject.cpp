/*
 * Stores the command and interaction data that the piece later offers the player.
 */
#include "world/wardrobe/ClothesObject.h"

void ClothesObject::Init(std::shared_ptr<CommandData> commandData, std::shared_ptr<IInteractionData> interactionData) {
    _commands = {std::move(commandData)};
    _interactionData = std::move(interactionData);
}
