/// Keeps its rectangle on the part of the screen that no notch or rounded corner covers. Its parent fills the screen.
#pragma once

#include "platform/canvas/RectTransform.h"

class SafeArea final : public RectComponent {
public:
    SafeArea();

    /// The canvas system calls it when the screen changes.
    void Apply();
    /// The part of the screen that it covers, in pixels.
    Rect Area() const { return Rectangle().ScreenRect(); }
};
