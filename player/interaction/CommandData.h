/// One command that an aimed object offers the player.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/NamedEnum.h"
#include "platform/text/LocalizedString.h"

class RectTransform;

NAMED_ENUM(CommandType, OpenCells, CloseCells, OpenDoor, CloseDoor, Work, Build, ChangeWeapon, Disk, Listen, Talk, Give,
           Take, StartRehabilitation, Empty);

struct CommandData : Object {
    LocalizedString title;
    /// Chooses the button's icon.
    CommandType type;
    Callback<> onExecute;
    bool canExecuteWithBusyHand;

    CommandData(LocalizedString title, CommandType type, Callback<> onExecute, bool canExecuteWithBusyHand);
};

/// A command whose yield flies from its own button.
struct CollectResourcesCommandData final : CommandData {
    /// The button, once the command panel shows the command.
    Ref<RectTransform> resourcesContainerTransform;

    CollectResourcesCommandData(LocalizedString title, CommandType type, Callback<> onExecute);

    void SetResourcesContainerTransform(RectTransform* transform);
    void SetAction(Callback<> action) { onExecute = std::move(action); }
};

/// Empty when there is nothing to offer.
using Commands = std::vector<std::shared_ptr<CommandData>>;

/// `return {MakeCommand(label, CommandType::Talk, {this, &Brit::Talk})};`
std::shared_ptr<CommandData> MakeCommand(LocalizedString title, CommandType type, Callback<> onExecute,
                                         bool canExecuteWithBusyHand = true);
