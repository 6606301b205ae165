/// The base of buttons, sliders and dropdowns: something to press, which can be switched off.
#pragma once

#include "platform/canvas/Pointers.h"
#include "platform/canvas/RectTransform.h"

class Control : public RectComponent, public IPointerHandler {
public:
    /// Its own flag alone. One that is not interactable is drawn greyed, and still stops touches.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable);
    /// Interactable, and so is every group above it.
    bool AcceptsPress() const override;

    /// Off for a control whose look must not change.
    bool greysOut = true;

private:
    bool _isInteractable = true;
};
