/*
 * Shows a partner's step as a speech bubble and a column of pooled answer buttons. Show opens the
 * panel and calls SetData, which can be called again for later steps; it clears the old buttons
 * and schedules the new ones on one sequence. A click goes to the handler together with its
 * button, and AfterUpdates keeps the bubble at the partner while the panel is open. Init must come
 * before Show, because it supplies the pool.
 */
#include "player/dialogues/GUIDialogueView.h"

#include "platform/animation/Animator.h"
#include "platform/application/Application.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/rendering/Camera.h"
#include "platform/tweens/Tweens.h"
#include "player/dialogues/GUIDialogueOptionAnimator.h"
#include "player/dialogues/IDialogueObject.h"
#include "player/interaction/PlayerObjectsInteractor.h"

namespace {

constexpr float OptionInterval = 0.15f;

} // namespace

void GUIDialogueView::WhenCreated() {
    componentsTransform->SetActive(false);
    closeButton->SetHandler(this);
}

void GUIDialogueView::Init(GameObjectPool& pool) {
    _pool = &pool;
    // The close button carries an ordinary option, so its click takes the same path as an answer.
    _closeOption = {.text = closeText, .result = DialogueOption::OptionResult::CloseDialog};
    closeButton->SetOption(_closeOption, false);
    closeButton->animator->OnStart();
}

void GUIDialogueView::Show(PlayerObjectsInteractor& interactor, IDialogueObject& dialogueObject) {
    _dialogueObject = dialogueObject;
    componentsTransform->SetActive(true);
    optionsContainer->SetActive(true);
    _currentDialogueData = dialogueObject.GetDialogueData();
    // Called before the extra options are collected, so a change the handler makes to them still
    // counts.
    if (_handler) _handler->DialogueControllerDialogueStarted(*this, interactor, dialogueObject);
    SetData(*_currentDialogueData, interactor.GetDialogueOptionsForDialogueObject(dialogueObject));
    replicaViewAnimator->SetTrigger("Show");
    replicaTextLocalize->SetText(_currentDialogueData->GetReplica());
}

void GUIDialogueView::SetData(const DialogueData& dialogueData, const DialogueOptionList& extraOptions) {
    closeButton->Node().SetActive(dialogueData.showClose);
    ClearOptions();
    DialogueOptionList options = extraOptions;
    for (const DialogueOption& option : dialogueData.options) options.push_back(&option);

    _appearance = Tweens::NewSequence(this);
    for (int index = 0; index < Count(options); ++index) {
        // Four options are due at 0, 0.15, 0.3 and 0.45 seconds. The callback copies the option's
        // pointer, because the local list does not outlive this call.
        _appearance.InsertCallback(index * OptionInterval,
                                   {this, [this, option = options[index], index] { AddOption(*option, index); }});
    }
    if (dialogueData.showClose)
        _appearance.OnComplete({this, [this] { closeButton->animator->SetVisibility(true, true); }});
}

void GUIDialogueView::ClearOptions() {
    // Goes first, or callbacks still waiting would add buttons of the previous step.
    _appearance.Kill();
    for (GUIDialogueOption* button : std::exchange(_options, {})) _pool->Pool(button->Node());
    closeButton->animator->SetVisibility(false, false);
}

void GUIDialogueView::AddOption(const DialogueOption& option, int index) {
    auto& button = _pool->Get<GUIDialogueOption>(optionPrefab);
    button.Node().SetParent(optionsContainer, KeepPose::Local);
    button.Node().SetLocalScale(Vec3(1));
    button.SetOption(option, true);
    button.SetHandler(this);
    button.SetKey(index + 1);
    // With the default offsets, index 0 sits at -575 and index 2 at -575 + 400 = -175.
    RectTransform::Of(button.Node()).SetAnchoredPosition({0, initialY + yOffset * index});
    _options.emplace_back(button);
    button.animator->OnStart();
    // Hidden without animation first, so that a reused button also appears from the hidden state.
    button.animator->SetVisibility(false, false);
    button.animator->SetVisibility(true, true);
}

void GUIDialogueView::Close() {
    _appearance.Kill();
    _dialogueObject = nullptr;
    componentsTransform->SetActive(false);
}

void GUIDialogueView::DialogueOptionSelected(GUIDialogueOption& button) {
    // Close leaves the buttons in _options until the next SetData, so a late click is dropped
    // here.
    if (!_handler || !componentsTransform->IsActiveSelf()) return;
    _handler->DialogueControllerSelectedOption(*this, *_currentDialogueData, button);
}

void GUIDialogueView::AfterUpdates(float) {
    if (!_dialogueObject) return;
    const Vec3 point = Camera::Main()->WorldToScreenPoint(_dialogueObject->DialogueReplicaTransform().Position());
    SceneObject& bubble = replicaViewRect->Node();
    // Placed first, because the overflow is measured on the bubble's new rectangle. If its top is
    // at 1130 and the safe area ends at 1080, it moves down by 50.
    bubble.SetPosition({point.x, point.y, 0});
    // From close by, the point above the partner's head is off the top of the screen.
    const float overflow = replicaViewRect->ScreenRect().Max().y - Screen::SafeArea().Max().y;
    if (overflow > 0) bubble.SetPosition({point.x, point.y - overflow, 0});
}
