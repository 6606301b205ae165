/// Lets keys press the pointer handlers on its object, whenever a finger could.
#pragma once

#include "platform/canvas/RectTransform.h"
#include "platform/input/Key.h"

/// The key's press is the down, and its release the up and the click. `Key::MouseLeft` counts only while the pointer
/// is captured. An object that cannot be seen does not answer, and of several with one key only the newest does.
class KeyShortcut final : public RectComponent {
public:
    explicit KeyShortcut(std::vector<Key> keys = {});

    std::vector<Key> keys;
    /// For the controls of a screen that holds the input modal itself.
    bool answersWhileModal = false;
};
