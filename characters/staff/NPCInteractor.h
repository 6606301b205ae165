/// A member of staff as the player aims at him: one command, to talk about his offer or to hear his stock line.
#pragma once

#include "platform/scene/Component.h"
#include "player/dialogues/IDialogueObject.h"
#include "player/interaction/IInteractableObject.h"

class DialogueController;
class DialogueOffScreenTarget;
class ObjectHighligher;
class OffScreenTarget;
class PrisonTask;

/// What a member of staff offers.
struct NPCInteractionData {
    // The conversation that the talk command opens; `GetDialogueData` passes it on, null included.
    const DialogueData* dialogueData = nullptr;
    /// May be a placeholder, or none.
    Ref<PrisonTask> task;
};

// Something whose current data can be polled and whose changes can be listened to.
template <class Data>
class IInteractionDataSource {
public:
    // Carries the source and its new data, which is null when the data has been withdrawn.
    Event<IInteractionDataSource&, const Data*> OnInteractionDataChanged;

    virtual ~IInteractionDataSource() = default;
    // Null means that there is nothing on offer now.
    virtual const Data* CurrentInteractionData() const = 0;
};

// One object plays several roles: target for the player's aim, partner in a dialogue, and source
// of the current offer for the observer that makes him watch the player.
class NPCInteractor final : public Component,
                            public IActionObject,
                            public IInteractableObject,
                            public IDialogueObject,
                            public IInteractionDataSource<NPCInteractionData> {
public:
    Required<ObjectHighligher> highlighter{"highlighter"};
    Required<SceneObject> dialogueReplicaTransform{"dialogueReplicaTransform"};
    Required<OffScreenTarget> offScreenTarget{"offScreenTarget"};
    Required<DialogueOffScreenTarget> dialogueOffScreenTarget{"dialogueOffScreenTarget"};
    // The stock line for when there is no offer. It is not owned, and null is reported rather than
    // shown.
    const DialogueData* defaultDialogueData = nullptr;
    LocalizedString npcName;
    LocalizedString roleName;
    LocalizedString dialogueCommandLabel;
    LocalizedString listeningCommandLabel;

    void Init(IDialogueStateHandler& handler, DialogueController& dialogueController);

    // The pointer is borrowed and may dangle after the next `SetInteractionData`, so read it
    // afresh instead of keeping it.
    const NPCInteractionData* CurrentInteractionData() const override { return _interactionData.get(); }
    void SetInteractionData(std::shared_ptr<NPCInteractionData> data);
    // Goes through the setter, so listeners, marker and commands follow the withdrawal as well.
    void ResetInteractionData() { SetInteractionData(nullptr); }

    // Does nothing, since the work hangs on the commands from `GetCommandsForInteractor`.
    void PerformAction() override {}

    LocalizedString Title() const override { return npcName; }
    // False until `Init` has supplied the handler, which keeps the player from aiming at a figure
    // that is not wired up.
    bool IsInteractable() const override { return _dialogueStateHandler != nullptr; }
    void OnInteractionStarted(PlayerInteractionType type) override;
    void OnInteractionFinished(PlayerInteractionType type) override;
    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor&) override { return InteractionIcon::Talk; }
    Commands GetCommandsForInteractor(PlayerObjectsInteractor& player) override;
    std::shared_ptr<IInteractionData> GetInteractionData() override;

    SceneObject& Transform() const override { return Node(); }
    SceneObject& DialogueReplicaTransform() const override { return *dialogueReplicaTransform; }
    // Valid only after `Init`, as it dereferences the handler; `IsInteractable` tells whether that
    // has happened.
    IDialogueStateHandler& DialogueStateHandler() const override { return *_dialogueStateHandler; }
    // Null when there is no offer, or when the offer has no dialogue. The stock line is not
    // returned here.
    const DialogueData* GetDialogueData() const override;

private:
    void StartDialogue();
    void SayStockLine();

    IDialogueStateHandler* _dialogueStateHandler = nullptr;
    DialogueController* _dialogueController = nullptr;
    // Shared with whoever made the offer; null is the normal state of having none.
    std::shared_ptr<NPCInteractionData> _interactionData;
};
