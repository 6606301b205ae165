/*
 * Builds the commands that an aimed object offers, each shared between the object that lists it
 * and the panel that shows it.
 */
#include "player/interaction/CommandData.h"

#include "platform/canvas/RectTransform.h"
#include "platform/core/Make.h"

CommandData::CommandData(LocalizedString title, CommandType type, Callback<> onExecute, bool canExecuteWithBusyHand)
    : title(std::move(title)),
      type(type),
      onExecute(std::move(onExecute)),
      canExecuteWithBusyHand(canExecuteWithBusyHand) {}

// Fixes `canExecuteWithBusyHand` to true, so a caller of this type cannot choose it.
CollectResourcesCommandData::CollectResourcesCommandData(LocalizedString title, CommandType type, Callback<> onExecute)
    : CommandData(std::move(title), type, std::move(onExecute), true) {}

void CollectResourcesCommandData::SetResourcesContainerTransform(RectTransform* transform) {
    resourcesContainerTransform = transform;
}

std::shared_ptr<CommandData> MakeCommand(LocalizedString title, CommandType type, Callback<> onExecute,
                                         bool canExecuteWithBusyHand) {
    // `type` is a plain enum value; the title and the callback are moved through.
    return Make<CommandData>(std::move(title), type, std::move(onExecute), canExecuteWithBusyHand);
}
