/// The root of an interface, on the screen or in the world, or a part of one that can be hidden or drawn on top.
#pragma once

#include "platform/canvas/RectTransform.h"

enum class CanvasSpace { Screen, World };

/// A disabled canvas is not drawn and takes no touches, while the logic on it runs on.
///
/// A root on the screen covers it, and is at least 1920 by 1080 units whatever the screen's shape. One in the world
/// has the size and scale it is given, reads when looked at along its +z, and takes no touches.
class Canvas final : public RectComponent {
public:
    static constexpr Vec2 ReferenceSize{1920, 1080};

    explicit Canvas(CanvasSpace space = CanvasSpace::Screen);

    /// A new top-level screen canvas.
    static Canvas& Create(std::string name, int sortingOrder = 0);
    /// Runs the layouts that wait for the frame's end now.
    static void UpdateLayouts();

    CanvasSpace Space() const { return _space; }
    bool IsRoot() const;
    const Canvas& Root() const;
    /// Pixels to a unit, of the root.
    float ScaleFactor() const;
    /// Brings a screen root to the screen's size. The canvas system calls it when that changes.
    void FitToScreen();

    /// Higher is drawn later. It counts for a root, and for a nested canvas that overrides sorting.
    int sortingOrder = 0;
    bool overrideSorting = false;
    /// In the world: not drawn from further away, in metres.
    float drawDistance = 40;
    /// In the world: drawn over whatever is in front of it.
    bool ignoresDepth = false;

private:
    void WhenEnabled() override { FitToScreen(); }

    CanvasSpace _space;
};
