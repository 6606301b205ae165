/*
 * Sizes and places children in a line or a grid. `Arrange` gathers the active ones that take part
 * and passes them to `ArrangeLine` or `ArrangeGrid`. These work out the content's size, let `Fit`
 * resize the layout's own rectangle and give an origin, then place each child through `Put`.
 * `MarkDirty` registers with the `CanvasSystem` only if `_isDirty` was not yet set.
 */
#include "platform/canvas/Layout.h"

#include "platform/canvas/CanvasSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Lists.h"

namespace {

/// `corner` is the child's bottom left, counted from its parent's.
void Put(RectTransform& child, Vec2 corner, Vec2 size) {
    // Both anchors become one point, so that the size delta is the child's whole size and nothing
    // is added from the parent's.
    child.SetAnchors(child.AnchorMin(), child.AnchorMin());
    child.SetSizeDelta(size);
    // The position is the pivot's: a child 100 wide at corner 20 with pivot 0.5 goes 70 from the
    // parent's left edge.
    const Vec2 pivot = child.Parent()->LocalRect().Min() + corner + size * child.Pivot();
    child.Node().SetLocalPosition({pivot, 0});
}

} // namespace

Layout::Layout(LayoutKind kind, float spacing) : kind(kind), spacing(spacing) {
    Rectangle().layout = this;
}

void Layout::MarkDirty() {
    if (!std::exchange(_isDirty, true)) Engine::Get<CanvasSystem>().MarkDirty(*this);
}

void Layout::Arrange() {
    std::vector<RectTransform*> children;
    for (SceneObject* object : Node().Children()) {
        auto* child = object->IsActiveSelf() && !object->IsDoomed() ? object->Find<RectTransform>() : nullptr;
        if (child && !child->ignoresLayout) children.push_back(child);
    }
    kind == LayoutKind::Grid ? ArrangeGrid(children) : ArrangeLine(children);
}

// Gives the bottom left corner of the content.
Vec2 Layout::Fit(Vec2 contentSize) {
    const Vec2 needed = contentSize + Vec2(padding.left + padding.right, padding.top + padding.bottom);
    const Vec2 size = Rectangle().Size();
    if (fitsWidth || fitsHeight) Rectangle().SetSize({fitsWidth ? needed.x : size.x, fitsHeight ? needed.y : size.y});
    // The size is read again after the fitting, so a fitted axis has nothing left to share.
    // Otherwise 200 needed in 300 at alignment 0.5 moves the content by 50.
    return Vec2(padding.left, padding.bottom) + (Rectangle().Size() - needed) * alignment;
}

void Layout::ArrangeLine(const std::vector<RectTransform*>& children) {
    const int along = kind == LayoutKind::Row ? 0 : 1;
    const int across = 1 - along;
    const Vec2 inner = Rectangle().Size() - Vec2(padding.left + padding.right, padding.top + padding.bottom);

    std::vector<Vec2> sizes;
    Vec2 content{0};
    content[along] = spacing[along] * std::max(Count(children) - 1, 0);
    for (const RectTransform* child : children) {
        Vec2& size = sizes.emplace_back(child->Size());
        if (stretchesChildren) size[across] = inner[across];
        content[along] += size[along];
        content[across] = std::max(content[across], size[across]);
    }

    const Vec2 origin = Fit(content);
    float covered = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 corner = origin;
        // Columns fill from the top while y grows upwards: in content 250 high, a first child of
        // 100 starts at 150.
        corner[along] += kind == LayoutKind::Row ? covered : content.y - covered - sizes[i].y;
        corner[across] += (content[across] - sizes[i][across]) * alignment[across];
        Put(*children[i], corner, sizes[i]);
        covered += sizes[i][along] + spacing[along];
    }
}

void Layout::ArrangeGrid(const std::vector<RectTransform*>& children) {
    const Vec2 pitch = cellSize + spacing;
    // The last cell needs no gap after it, so one is added to the width: 320 with cells of 100 and
    // gaps of 10 gives 330.01 / 110, which is 3. The 0.01 absorbs rounding.
    const int fitting =
        static_cast<int>((Rectangle().Size().x - padding.left - padding.right + spacing.x + 0.01f) / pitch.x);
    // At least 1, so that a grid without children does not divide by zero below.
    const int perRow = std::max(std::min(columns > 0 ? columns : fitting, Count(children)), 1);
    const int rows = (Count(children) + perRow - 1) / perRow;
    const Vec2 origin = Fit(glm::max(Vec2(perRow, rows) * pitch - spacing, 0.0f));
    for (int i = 0; i < Count(children); ++i)
        Put(*children[i], origin + Vec2(i % perRow, rows - 1 - i / perRow) * pitch, cellSize);
}
