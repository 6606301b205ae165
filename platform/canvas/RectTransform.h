/// The rectangle of an object on a canvas, anchored to its parent's.
#pragma once

#include <array>

#include "platform/math/Shapes.h"
#include "platform/scene/Component.h"

class Canvas;
class CanvasGroup;
class Graphic;
class Layout;

/// Points of a rectangle as fractions of its size, for anchors and pivots.
namespace Anchor {

constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};

} // namespace Anchor

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float x, float y) { return {x, y, x, y}; }
};

/// The object's local position is its pivot, so it can be moved, turned and scaled like any other; on a screen canvas
/// its world position is a screen point. It starts as 100 by 100 units in the middle of its parent. Every object
/// between a canvas and what it draws needs one. Re-parenting keeps the pose that `SetParent` gives.
class RectTransform final : public Component {
public:
    RectTransform();

    /// The object's rectangle, added if it has none.
    static RectTransform& Of(SceneObject& object);
    /// A new last child.
    RectTransform& AddChild(std::string name);
    RectTransform* Parent() const;

    // These keep the anchored position and the size delta.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The size less the span between the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    void SetSize(Vec2 size);

    /// Anchors and pivot at one point of the parent.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Fills the parent.
    void Stretch(Insets insets = {});

    /// Around the pivot.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const;
    /// The upright box around the corners.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// The product of the groups' alphas; 0 when inactive or under a disabled canvas.
    float ShownAlpha() const;

    /// Stops touches though it has no pointer handler: a backdrop, a card.
    bool blocksTouches = false;
    /// A mask: what its descendants draw and take is cut to its `ScreenRect`.
    bool clipsChildren = false;
    /// The parent's layout leaves it alone.
    bool ignoresLayout = false;
    /// It and its descendants are drawn greyed. A control that is switched off sets this.
    bool isGreyed = false;

    // What shares the object, so that a walk over a canvas need not search for it. Each registers itself.
    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    Ref<Graphic> graphic;
    Ref<Layout> layout;

    /// Has this object's layout and its parent's run again before the frame is drawn.
    void MarkLayoutDirty() const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenHierarchyChanged() override;

    void FollowNewParent() const;
    /// Works out the rectangle from the anchors and puts it at that anchored position.
    void Refresh(Vec2 anchoredPosition);
    Rect ParentRect() const;
    Vec2 ReferencePoint() const;
    void Resize();

    Vec2 _anchorMin = Anchor::Center;
    Vec2 _anchorMax = Anchor::Center;
    Vec2 _pivot = Anchor::Center;
    Vec2 _sizeDelta{100};
    Rect _rect{-50, -50, 100, 100};
    /// The point of the parent that the anchored position counts from.
    Vec2 _reference{0};
    Ref<SceneObject> _parentObject;
    Ref<RectTransform> _parent;
};

/// The base of components that need a rectangle; it adds one if the object has none.
class RectComponent : public Component {
public:
    RectComponent() : _rectangle(RectTransform::Of(Node())) {}

    RectTransform& Rectangle() const { return _rectangle; }

private:
    RectTransform& _rectangle;
};
