/*
 * Takes the player through a conversation, from the check that there is something to answer to the
 * return of his controls. HandleDialogue locks input, informs the partner, replaces the HUD with
 * the panel and registers this controller as the panel's handler. Answers come back through
 * DialogueControllerSelectedOption, which either shows the next step or ends the dialogue. Init
 * must run first, since HandleDialogue uses its pointers unchecked.
 */
#include "player/dialogues/DialogueController.h"

#include "platform/firstperson/FirstPersonController.h"
#include "platform/tweens/Tweens.h"
#include "player/combat/PlayerCombatController.h"
#include "player/dialogues/GUIDialogueView.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "ui/GUIController.h"
#include "ui/hud/GUIHUDView.h"

namespace {

constexpr float TurnSeconds = 0.5f;
constexpr float DownwardTilt = 10;

} // namespace

void DialogueController::Init(FirstPersonController& player, PlayerObjectsInteractor& interactor,
                              GUIController& guiController) {
    _player = &player;
    _playerObjectsInteractor = &interactor;
    _guiController = &guiController;
    Node().Get<PlayerCombatController>().OnDefeated += {this, &DialogueController::OnPlayerDefeated};
}

// Left open, the panel would follow him to wherever he wakes up, with the mouse captured and no way to answer.
void DialogueController::OnPlayerDefeated() {
    // StopDialogue has no such check and would switch input and HUD on regardless.
    if (!_isRunning) return;
    // The two nulls stand for no step and no option: the dialogue was cut short without an answer.
    if (_dialogueObject) _dialogueObject->DialogueStateHandler().StopDialogue(nullptr, nullptr);
    StopDialogue();
}

void DialogueController::HandleDialogue(IDialogueObject& dialogueObject) {
    const DialogueData* step = dialogueObject.GetDialogueData();
    if (!step || _isRunning) return;
    // Extra options from the interactor count too, so a step without options of its own can still
    // open.
    if (step->options.empty() &&
        _playerObjectsInteractor->GetDialogueOptionsForDialogueObject(dialogueObject).empty()) {
        return;
    }
    _dialogueObject = dialogueObject;
    _isRunning = true;
    _player->SetInputEnabled(false);
    dialogueObject.DialogueStateHandler().StartDialogue(_playerObjectsInteractor->Node());
    _guiController->hudView->SetHUDHidden(true, true);
    _guiController->SetDialogueUIHidden(false);
    // Set before Show, which already calls the handler.
    _guiController->dialogueView->SetHandler(this);
    _guiController->dialogueView->Show(*_playerObjectsInteractor, dialogueObject);
    TurnTo(dialogueObject);
}

void DialogueController::TurnTo(IDialogueObject& dialogueObject) {
    // Join runs the tilt alongside the turn, so both end after half a second.
    Tweens::NewSequence(this)
        .Append(Tweens::LookAtLevel(_player->Node(), dialogueObject.Transform().Position(), TurnSeconds))
        .Join(Tweens::LocalRotate(*_player->cameraPivot, Math::Euler(DownwardTilt, 0, 0), TurnSeconds));
}

void DialogueController::DialogueControllerSelectedOption(GUIDialogueView& view, const DialogueData& dialogueData,
                                                          GUIDialogueOption& button) {
    const DialogueOption& option = *button.Option();
    if (option.result == DialogueOption::OptionResult::NextDialogueData) {
        if (option.dialogueData) view.SetData(*option.dialogueData);
        return;
    }
    IDialogueObject* partner = _dialogueObject;
    if (partner) partner->DialogueStateHandler().StopDialogue(&dialogueData, &option);
    StopDialogue();
    // Told after StopDialogue has cleared _isRunning, so an observer may start the next dialogue
    // at once; HandleDialogue refuses while one runs.
    if (partner)
        _observator.Notify(&IDialogueControllerObserver::DialogueControllerOptionSelected, *this, option, *partner);
}

void DialogueController::StopDialogue() {
    _isRunning = false;
    _guiController->dialogueView->Close();
    _player->SetInputEnabled(true);
    _guiController->hudView->SetHUDHidden(false, true);
    _guiController->SetDialogueUIHidden(true);
}
