/*
 * Derives each rectangle from its parent's and passes changes of size down the tree. The setters
 * change anchors, pivot or size delta and then go through `Refresh` or `Resize`, which bring
 * `_reference` and `_rect` up to date. The position itself lives in the scene node: the anchored
 * position is the node's local position less `_reference`. A new parent makes both kept values
 * stale, so position and rectangle are read only after `FollowNewParent`.
 */
#include "platform/canvas/RectTransform.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Layout.h"

RectTransform::RectTransform() {
    // What a walk over a part of a canvas finds can then be kept until something below the part changes.
    Node().FollowTreeChanges();
    FollowNewParent();
}

RectTransform& RectTransform::Of(SceneObject& object) {
    RectTransform* existing = object.Find<RectTransform>();
    return existing ? *existing : object.Add<RectTransform>();
}

RectTransform& RectTransform::AddChild(std::string name) {
    auto& child = Node().AddChild(std::move(name)).Add<RectTransform>();
    // Local zero is this rectangle's pivot, while the child's anchors start at its middle. The two
    // differ when the pivot is off centre.
    child.SetAnchoredPosition(Vec2(0));
    return child;
}

RectTransform* RectTransform::Parent() const {
    FollowNewParent();
    return _parent;
}

// An object that has never been active is not told when it is re-parented, so every reading checks for itself.
void RectTransform::FollowNewParent() const {
    SceneObject* parentObject = Node().Parent();
    if (parentObject == _parentObject) return;
    auto& self = const_cast<RectTransform&>(*this);
    // The old parent's layout has to hear of the loss before `_parent` is overwritten.
    if (_parent && _parent->layout) _parent->layout->MarkDirty();
    // Stored before `Resize`, because the children refreshed there read this rectangle and so come
    // back here. The early return above then ends the recursion.
    self._parentObject = parentObject;
    self._parent = parentObject ? parentObject->Find<RectTransform>() : nullptr;
    // The local position is left alone, so the object keeps its pose and its anchored position
    // changes instead.
    self._reference = ReferencePoint();
    self.Resize();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Read before the anchors change: if a new parent is still to be followed, this call works out
    // `_reference`, and that must be done with the old anchors.
    const Vec2 position = AnchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    Refresh(position);
}

void RectTransform::SetPivot(Vec2 pivot) {
    const Vec2 position = AnchoredPosition();
    _pivot = pivot;
    Refresh(position);
}

Vec2 RectTransform::AnchoredPosition() const {
    FollowNewParent();
    return Vec2(Node().LocalPosition()) - _reference;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    FollowNewParent();
    Node().SetLocalPosition({_reference + position, Node().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    FollowNewParent();
    _sizeDelta = delta;
    Resize();
}

Vec2 RectTransform::Size() const {
    return LocalRect().Size();
}

void RectTransform::SetSize(Vec2 size) {
    FollowNewParent();
    // The inverse of the sum in `Resize`. In a parent 400 wide with anchors at 0.25 and 0.75, a
    // width of 300 needs a delta of 300 - 200 = 100.
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    FollowNewParent();
    _anchorMin = _anchorMax = _pivot = anchor;
    _sizeDelta = size;
    Refresh(position);
}

void RectTransform::Stretch(Insets insets) {
    FollowNewParent();
    _anchorMin = Anchor::BottomLeft;
    _anchorMax = Anchor::TopRight;
    _sizeDelta = -Vec2(insets.left + insets.right, insets.top + insets.bottom);
    // Parent 200 wide, insets 10 and 30, pivot 0.5: the delta is -40 and the position 10 - 20 =
    // -10. The pivot lands 90 from the parent's left and the width is 160, so the left edge is at
    // 10.
    Refresh(Vec2(insets.left, insets.bottom) + _sizeDelta * _pivot);
}

Rect RectTransform::LocalRect() const {
    FollowNewParent();
    return _rect;
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    // The same sums as `TransformPoint`, on a matrix looked up once: markers ask for a great many rectangles a frame.
    const Mat4& toWorld = Node().LocalToWorld();
    const auto corner = [&toWorld](float x, float y) { return Vec3(toWorld * Vec4(x, y, 0, 1)); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Vec3 RectTransform::WorldCenter() const {
    return Node().TransformPoint({LocalRect().Center(), 0});
}

Rect RectTransform::ScreenRect() const {
    const std::array<Vec3, 4> corners = WorldCorners();
    // Starts at a corner, not at an empty box, so that the origin is not drawn in.
    Bounds box{corners[0], corners[0]};
    for (Vec3 corner : corners) box.Include(corner);
    return {box.min.x, box.min.y, box.Size().x, box.Size().y};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return Vec2(Node().InverseTransformPoint({screenPoint, Node().Position().z}));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    // For a turned rectangle the upright box has corners that lie outside it; the test in local
    // space rules those out.
    return ScreenRect().Contains(screenPoint) && LocalRect().Contains(ScreenToLocal(screenPoint));
}

float RectTransform::ShownAlpha() const {
    float alpha = Node().IsActive() ? 1 : 0;
    for (const RectTransform* rectangle = this; rectangle && alpha > 0; rectangle = rectangle->Parent()) {
        if (rectangle->canvas && !rectangle->canvas->IsEnabled()) return 0;
        // Groups multiply, so 0.5 inside 0.5 shows at 0.25. A disabled group counts as 1.
        if (rectangle->group && rectangle->group->IsEnabled()) alpha *= rectangle->group->Alpha();
    }
    return alpha;
}

void RectTransform::MarkLayoutDirty() const {
    if (layout) layout->MarkDirty();
    if (_parent && _parent->layout) _parent->layout->MarkDirty();
}

void RectTransform::WhenEnabled() {
    WhenHierarchyChanged();
}

void RectTransform::WhenDisabled() {
    MarkLayoutDirty();
}

void RectTransform::WhenHierarchyChanged() {
    FollowNewParent();
    // Marks the new parent's layout; the old one was marked while following.
    MarkLayoutDirty();
}

void RectTransform::Refresh(Vec2 anchoredPosition) {
    // Must come first, since `SetAnchoredPosition` adds it.
    _reference = ReferencePoint();
    SetAnchoredPosition(anchoredPosition);
    Resize();
}

Rect RectTransform::ParentRect() const {
    return _parent ? _parent->LocalRect() : Rect{};
}

Vec2 RectTransform::ReferencePoint() const {
    const Rect parent = ParentRect();
    // With anchors at 0.2 and 0.6 and a pivot of 0.25 the fraction is 0.3. In a parent that runs
    // from -100 to 100 that is -40.
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Resize() {
    const Vec2 size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // The new rectangle is stored before the children read it. An unchanged one ends the walk
    // here, as nothing below can differ.
    if (std::exchange(_rect, rect) == rect) return;
    Node().NoteTreeChange();
    for (SceneObject* object : Node().Children()) {
        // The child's anchored position is still counted from its old reference when it is read,
        // so it keeps its distance from the anchors while they move.
        if (auto* child = object->Find<RectTransform>()) child->Refresh(child->AnchoredPosition());
    }
    MarkLayoutDirty();
}
