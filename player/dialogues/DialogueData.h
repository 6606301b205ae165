/// An authored step of a dialogue: what the partner says, and what the player may answer.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/NamedEnum.h"
#include "platform/text/LocalizedString.h"

class JsonMembers;
struct DialogueData;
enum class ActionTaskType;

NAMED_ENUM(DialogueOptionResult, NextDialogueData, GameAction, CloseDialog, AcceptTask, AcceptQuest);
NAMED_ENUM(DialogueActionType, None, PrisonerGoToCell, PrisonerGoToCellsRoom, PrisonerGoToRegistryRoom,
           ReleasePrisoner);

struct DialogueOption {
    using OptionResult = DialogueOptionResult;
    using ActionType = DialogueActionType;

    LocalizedString text;
    OptionResult result = OptionResult::NextDialogueData;
    /// The next step, for `NextDialogueData`.
    std::shared_ptr<DialogueData> dialogueData;
    ActionType action = ActionType::None;
    /// The activity whose icon the button shows, if `isActionTaskType`.
    ActionTaskType actionTaskType{};
    bool isActionTaskType = false;

    bool IsActionOfType(ActionType type) const { return result == OptionResult::GameAction && action == type; }
    void Members(JsonMembers& member);
};

/// Configurations hold these by value, and everybody else points at them. In JSON:
/// `{"prisonerReplica": "Table/entry", "options": [{"text": "Table/yes", "result": "AcceptTask"}], "showClose": true}`.
struct DialogueData {
    bool isReplicaRandomFromArray = false;
    std::vector<LocalizedString> prisonerReplicas;
    LocalizedString prisonerReplica;
    std::vector<DialogueOption> options;
    bool showClose = false;

    LocalizedString GetReplica() const;
    void Members(JsonMembers& member);
};
