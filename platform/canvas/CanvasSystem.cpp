/*
 * Holds the canvases, safe areas and waiting layouts, and skips those that have gone. The input
 * phase fits everything to a changed screen; the layout phase does so too and then arranges the
 * dirty layouts. For drawing, Roots picks the canvases and ItemsOf flattens their trees into one
 * sorted list.
 */
#include "platform/canvas/CanvasSystem.h"

#include "platform/application/Application.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/PointerRouter.h"
#include "platform/canvas/SafeArea.h"
#include "platform/core/Engine.h"
#include "platform/core/Lists.h"

namespace {

// A layout that resizes a child or itself sets off its neighbours; layouts nest nowhere near this deep.
constexpr int MaxLayoutPasses = 16;

// Rectangles that do not meet give a size of 0, never a negative one.
Rect Overlap(Rect a, Rect b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f);
    return {min.x, min.y, size.x, size.y};
}

// The item is taken by value, so what a rectangle changes reaches those below it but not its
// siblings.
void Collect(RectTransform& rectangle, CanvasItem item, std::vector<CanvasItem>& items) {
    item.rectangle = &rectangle;
    if (const Canvas* canvas = rectangle.canvas) {
        // Leaves out the whole branch, nested canvases included.
        if (!canvas->IsEnabled()) return;
        if (canvas->overrideSorting) {
            item.sortingOrder = canvas->sortingOrder;
            // A canvas with its own order is not cut by the masks above it.
            item.clip.reset();
        }
    }
    if (const CanvasGroup* group = rectangle.group; group && group->IsEnabled()) {
        // Groups multiply: 0.5 inside 0.5 gives 0.25.
        item.alpha *= group->Alpha();
        item.blocksTouches &= group->BlocksTouches();
    }
    item.isGreyed |= rectangle.isGreyed;
    // Added before its children, so it lies behind them, and before its own clip takes effect,
    // which cuts only what is below.
    items.push_back(item);

    if (rectangle.clipsChildren)
        item.clip = item.clip ? Overlap(*item.clip, rectangle.ScreenRect()) : rectangle.ScreenRect();
    for (SceneObject* object : rectangle.Node().Children()) {
        if (auto* child = object->IsActiveSelf() ? object->Find<RectTransform>() : nullptr)
            Collect(*child, item, items);
    }
}

} // namespace

CanvasSystem::CanvasSystem() {
    Engine::On(FramePhase::Input) += {this, &CanvasSystem::FollowScreen};
    Engine::On(FramePhase::Layout) += {this, &CanvasSystem::UpdateLayouts};
    Engine::Get<PointerRouter>();
}

void CanvasSystem::Add(Canvas& canvas) {
    RemoveGone(_canvases);
    _canvases.push_back(canvas);
}

void CanvasSystem::Add(SafeArea& safeArea) {
    RemoveGone(_safeAreas);
    _safeAreas.push_back(safeArea);
}

void CanvasSystem::MarkDirty(Layout& layout) {
    _dirtyLayouts.push_back(layout);
}

void CanvasSystem::FollowScreen() {
    if (_screenSize == Screen::Size() && _screenSafeArea == Screen::SafeArea()) return;
    _screenSize = Screen::Size();
    _screenSafeArea = Screen::SafeArea();
    for (Canvas* canvas : _canvases) {
        if (canvas) canvas->FitToScreen();
    }
    for (SafeArea* safeArea : _safeAreas) {
        if (safeArea) safeArea->Apply();
    }
}

void CanvasSystem::UpdateLayouts() {
    FollowScreen();
    // Arranging may mark further layouts, which go into the emptied list and wait for the next
    // pass. The limit ends a loop of layouts that keep setting each other off; what is left waits
    // for the next call.
    for (int pass = 0; pass < MaxLayoutPasses && !_dirtyLayouts.empty(); ++pass) {
        for (Layout* layout : std::exchange(_dirtyLayouts, {})) {
            if (!layout) continue;
            // Cleared first, so that a mark made during Arrange is not wiped out.
            layout->_isDirty = false;
            if (layout->IsActiveAndEnabled()) layout->Arrange();
        }
    }
}

std::vector<Canvas*> CanvasSystem::Roots(CanvasSpace space) const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : _canvases) {
        if (canvas && canvas->Space() == space && canvas->IsActiveAndEnabled() && canvas->IsRoot())
            roots.push_back(canvas);
    }
    return roots;
}

std::vector<CanvasItem> CanvasSystem::ItemsOf(const std::vector<Canvas*>& roots) {
    std::vector<CanvasItem> items;
    for (Canvas* root : roots) Collect(root->Rectangle(), {.sortingOrder = root->sortingOrder}, items);
    // Sorts across all roots, so a nested canvas with its own order can land between other roots.
    // Equal orders keep the order of the tree.
    std::ranges::stable_sort(items, {}, &CanvasItem::sortingOrder);
    return items;
}
