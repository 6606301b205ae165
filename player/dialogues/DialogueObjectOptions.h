/// Options that are offered before a dialogue's own: some to every partner, some to one.
#pragma once

#include <vector>

#include "platform/core/Ref.h"

class IDialogueObject;
struct DialogueOption;

using DialogueOptionList = std::vector<const DialogueOption*>;

/// An option belongs to whoever added it, and is removed by identity.
class DialogueObjectOptions {
public:
    void AddDialogueOptionForAll(const DialogueOption& option);
    void RemoveDialogueOptionForAll(const DialogueOption& option);
    void AddDialogueOptionForDialogueObject(const DialogueOption& option, IDialogueObject& object);
    void AddDialogueOptionForDialogueObjects(const DialogueOption& option,
                                             const std::vector<IDialogueObject*>& objects);
    void RemoveDialogueOptionForDialogueObject(const DialogueOption& option, IDialogueObject& object);
    /// Those for all, then the partner's own.
    DialogueOptionList GetDialogueOptionsForDialogueObject(const IDialogueObject& object) const;

private:
    struct Entry {
        Ref<IDialogueObject> object;
        const DialogueOption* option;

        bool operator==(const Entry& other) const { return object == other.object && option == other.option; }
    };

    DialogueOptionList _forAllOptions;
    std::vector<Entry> _optionsForDialogueObjects;
};
