/*
 * Drives an outline component from two inputs, whether the object is highlighted and in which
 * colour. The colours are written to the outline only on creation and when the colour changes;
 * switching on and off leaves them alone.
 */
#include "player/interaction/ObjectHighligher.h"

#include "platform/scene/Scene.h"

ObjectHighligher& ObjectHighligher::AddTo(SceneObject& object) {
    ObjectHighligher* added = nullptr;
    // `outline` is a required field, so it is linked in the same build step that adds the
    // highlighter.
    Scene::Build([&] {
        added = &object.Add<ObjectHighligher>();
        added->outline = object.Add<Outline>();
    });
    return *added;
}

void ObjectHighligher::WhenCreated() {
    SetHighlighted(highlightOnStart);
    // `SetHighlighted` skips painting here, as the colour is already Normal, so the first paint
    // has to be asked for.
    ApplyOutline();
}

void ObjectHighligher::SetHighlighted(bool isHighlighted, HighlighterColor color) {
    if (std::exchange(_currentColor, color) != color) ApplyOutline();
    outline->SetEnabled(isHighlighted);
}

void ObjectHighligher::ApplyOutline() {
    outline->style = targetRenderStyle;
    outline->front.enabled = isFrontEnabled;
    outline->back.enabled = isBackEnabled;
    const bool isDanger = _currentColor == HighlighterColor::Danger;
    const auto paint = [&](OutlinePass& pass) {
        pass.color = isDanger ? outlineDangerColor : outlineNormalColor;
        pass.fillColor = isDanger ? fillDangerColor : fillNormalColor;
    };
    // Only the style that is drawn takes the colours.
    switch (targetRenderStyle) {
        case OutlineStyle::Single: return paint(outline->single);
        case OutlineStyle::FrontBack: paint(outline->front); return paint(outline->back);
    }
}
