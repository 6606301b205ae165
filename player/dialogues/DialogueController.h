/// Runs a dialogue: it holds the player still, turns him to his partner, drives the panel and reports the result.
#pragma once

#include "foundation/patterns/Observator.h"
#include "platform/scene/Component.h"
#include "player/dialogues/DialogueData.h"
#include "player/dialogues/IDialogueObject.h"
#include "player/dialogues/IGUIDialogueControllerStateHandler.h"

class DialogueController;
class FirstPersonController;
class GUIController;

class IDialogueControllerObserver {
public:
    virtual ~IDialogueControllerObserver() = default;

    /// After the dialogue has closed.
    virtual void DialogueControllerOptionSelected(DialogueController&, const DialogueOption&, IDialogueObject&) {}
};

class DialogueController final : public Component,
                                 public Observable<IDialogueControllerObserver>,
                                 public IGUIDialogueControllerStateHandler {
public:
    void Init(FirstPersonController& player, PlayerObjectsInteractor& interactor, GUIController& guiController);

    /// Nothing happens when the partner has no option to offer.
    void HandleDialogue(IDialogueObject& dialogueObject);
    /// Closes the player's side only: neither the partner nor the observers are told.
    void StopDialogue();
    bool IsRunning() const { return _isRunning; }

    void DialogueControllerSelectedOption(GUIDialogueView& view, const DialogueData& dialogueData,
                                          GUIDialogueOption& button) override;

private:
    void OnPlayerDefeated();
    void TurnTo(IDialogueObject& dialogueObject);

    FirstPersonController* _player = nullptr;
    PlayerObjectsInteractor* _playerObjectsInteractor = nullptr;
    GUIController* _guiController = nullptr;
    Ref<IDialogueObject> _dialogueObject;
    bool _isRunning = false;
};
