/// Knows every canvas, keeps them fitted and laid out, and lists what is on them. Only the platform uses it.
#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/Canvas.h"

class SafeArea;

/// An active rectangle, with what it inherits from above.
struct CanvasItem {
    RectTransform* rectangle = nullptr;
    int sortingOrder = 0;
    float alpha = 1;
    bool blocksTouches = true;
    bool isGreyed = false;
    /// In screen points.
    std::optional<Rect> clip;
};

class CanvasSystem final : public Object {
public:
    CanvasSystem();

    void Add(Canvas& canvas);
    void Add(SafeArea& safeArea);
    void MarkDirty(Layout& layout);
    void UpdateLayouts();

    /// Those that are active and enabled.
    std::vector<Canvas*> Roots(CanvasSpace space) const;
    /// Back to front.
    static std::vector<CanvasItem> ItemsOf(const std::vector<Canvas*>& roots);

private:
    void FollowScreen();

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<SafeArea>> _safeAreas;
    std::vector<Ref<Layout>> _dirtyLayouts;
    Vec2 _screenSize{0};
    Rect _screenSafeArea;
};
