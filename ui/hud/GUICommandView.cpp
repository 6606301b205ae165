/*
 * Shows one command as a button with a title, an icon and shortcut keys, and passes itself to
 * OnSelected on release. The Init without arguments and Dispose only switch the node on and off,
 * while the Init that takes a command fills it in.
 */
#include "ui/hud/GUICommandView.h"

#include "platform/canvas/KeyShortcut.h"
#include "platform/canvas/Label.h"
#include "player/interaction/CommandData.h"

void GUICommandView::Init() {
    Node().SetActive(true);
}

void GUICommandView::Dispose() {
    Node().SetActive(false);
}

void GUICommandView::Init(const CommandData& command) {
    _type = command.type;
    label->SetText(command.title);
    const auto icon = icons.find(command.type);
    if (icon == icons.end()) return;
    if (_activeObject) _activeObject->SetActive(false);
    _activeObject = icon->second;
    _activeObject->SetActive(true);
}

void GUICommandView::SetKey(int number, bool takesMouseClick) {
    // Number 1 becomes Digit0 + 1, which relies on the digit keys being consecutive in Key.
    shortcut->keys = {static_cast<Key>(static_cast<int>(Key::Digit0) + number)};
    if (takesMouseClick) shortcut->keys.push_back(Key::MouseLeft);
    keyLabel->SetNumber(number);
    mouseHint->SetActive(takesMouseClick);
}

void GUICommandView::OnPointerUp(const PointerEvent& event) {
    GUITapButton::OnPointerUp(event);
    OnSelected(*this);
}
