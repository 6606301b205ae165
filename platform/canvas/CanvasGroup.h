/// Alpha, touch blocking and interactability for an object and all below it. The three are independent.
#pragma once

#include "platform/canvas/RectTransform.h"

class CanvasGroup final : public RectComponent {
public:
    CanvasGroup();

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    /// When false, touches pass through. Alpha 0 alone still takes them.
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }
    /// When false, buttons, sliders and dropdowns swallow touches and do nothing.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }

private:
    float _alpha = 1;
    bool _blocksTouches = true;
    bool _isInteractable = true;
};
