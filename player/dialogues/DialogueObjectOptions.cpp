/*
 * Holds two lists of options, one for everybody and one pairing an option with a partner, and
 * merges them on request. Both store addresses, so an option must stay alive and in place until it
 * is removed. Adding it twice offers it twice.
 */
#include "player/dialogues/DialogueObjectOptions.h"

#include "platform/core/Lists.h"
#include "player/dialogues/IDialogueObject.h"

void DialogueObjectOptions::AddDialogueOptionForAll(const DialogueOption& option) {
    _forAllOptions.push_back(&option);
}

void DialogueObjectOptions::RemoveDialogueOptionForAll(const DialogueOption& option) {
    RemoveFirst(_forAllOptions, &option);
}

void DialogueObjectOptions::AddDialogueOptionForDialogueObject(const DialogueOption& option, IDialogueObject& object) {
    _optionsForDialogueObjects.push_back({object, &option});
}

void DialogueObjectOptions::AddDialogueOptionForDialogueObjects(const DialogueOption& option,
                                                                const std::vector<IDialogueObject*>& objects) {
    for (IDialogueObject* object : objects) AddDialogueOptionForDialogueObject(option, *object);
}

void DialogueObjectOptions::RemoveDialogueOptionForDialogueObject(const DialogueOption& option,
                                                                  IDialogueObject& object) {
    // Matches partner and option together, so the same option stays on offer to other partners.
    RemoveFirst(_optionsForDialogueObjects, Entry{object, &option});
}

DialogueOptionList DialogueObjectOptions::GetDialogueOptionsForDialogueObject(const IDialogueObject& object) const {
    // A copy, which the loop extends without touching the shared list.
    DialogueOptionList options = _forAllOptions;
    for (const Entry& entry : _optionsForDialogueObjects) {
        if (entry.object == &object) options.push_back(entry.option);
    }
    return options;
}
