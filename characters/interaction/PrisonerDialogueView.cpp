/*
 * Shows a line of dialogue and turns the bubble about the vertical axis towards its target in
 * every frame. With `autohide`, a routine kept in `_hiding` waits for `timeToShow` seconds and
 * then hides the container.
 */
#include "characters/interaction/PrisonerDialogueView.h"

#include "platform/canvas/Label.h"
#include "player/dialogues/DialogueData.h"

void PrisonerDialogueView::Init(SceneObject& lookAtTarget) {
    _lookAtTarget = lookAtTarget;
    Hide();
}

void PrisonerDialogueView::ShowDialogue(const DialogueData& data, bool autohide) {
    dialogueContainer->SetActive(true);
    dialogueText->SetText(data.GetReplica());
    if (autohide) RunHideTimer();
}

void PrisonerDialogueView::RunHideTimer() {
    // The earlier timer has to go first: a second line shown 2 s into a 3 s wait would otherwise
    // vanish after 1 s instead of getting its full 3.
    _hiding.Stop();
    _hiding = HideLater();
}

void PrisonerDialogueView::Hide() {
    dialogueContainer->SetActive(false);
}

void PrisonerDialogueView::EachFrame(float) {
    if (_lookAtTarget) Node().SetEulerAngles({0, Math::YawOf(_lookAtTarget->Position() - Node().Position()), 0});
}

Routine PrisonerDialogueView::HideLater() {
    co_await Seconds(timeToShow);
    Hide();
}
