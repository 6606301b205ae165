/// The player's partner in a dialogue, and the behaviour that stands still for it.
#pragma once

class SceneObject;
struct DialogueData;
struct DialogueOption;

class IDialogueStateHandler {
public:
    virtual ~IDialogueStateHandler() = default;

    /// `target` is the player.
    virtual void StartDialogue(SceneObject& target) = 0;
    virtual void StopDialogue(const DialogueData* dialogueData, const DialogueOption* selectedOption) = 0;
};

class IDialogueObject {
public:
    virtual ~IDialogueObject() = default;

    virtual SceneObject& Transform() const = 0;
    /// Where the speech bubble hangs.
    virtual SceneObject& DialogueReplicaTransform() const = 0;
    virtual IDialogueStateHandler& DialogueStateHandler() const = 0;
    /// The step to start with, or none.
    virtual const DialogueData* GetDialogueData() const = 0;
};
