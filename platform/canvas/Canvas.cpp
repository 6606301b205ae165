/*
 * Registers each canvas with the canvas system and fits root canvases in screen space to the
 * window. A nested canvas is not fitted itself, and takes its scale factor from the root.
 */
#include "platform/canvas/Canvas.h"

#include "platform/application/Application.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/core/Engine.h"

Canvas::Canvas(CanvasSpace space) : _space(space) {
    Rectangle().canvas = this;
    Engine::Get<CanvasSystem>().Add(*this);
    FitToScreen();
}

Canvas& Canvas::Create(std::string name, int sortingOrder) {
    auto& canvas = SceneObject::Create(std::move(name)).Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

void Canvas::UpdateLayouts() {
    Engine::Get<CanvasSystem>().UpdateLayouts();
}

bool Canvas::IsRoot() const {
    return &Root() == this;
}

const Canvas& Canvas::Root() const {
    const Canvas* root = this;
    for (const RectTransform* above = Rectangle().Parent(); above; above = above->Parent()) {
        // Keeps climbing past the first canvas found, so the outermost one wins.
        if (above->canvas) root = above->canvas;
    }
    return *root;
}

float Canvas::ScaleFactor() const {
    return Root().Node().LocalScale().x;
}

void Canvas::FitToScreen() {
    if (_space != CanvasSpace::Screen || !IsRoot()) return;
    const Vec2 ratio = Screen::Size() / ReferenceSize;
    // The smaller ratio makes the whole reference area fit. With ratios of 2 and 1.5 the scale is
    // 1.5, and the canvas becomes a third wider than the reference.
    const float scale = std::min(ratio.x, ratio.y);
    Rectangle().Place(Anchor::Center, Vec2(0), Screen::Size() / scale);
    Node().SetLocalScale(Vec3(scale));
    Node().SetPosition({Screen::Size() / 2.0f, 0});
}
