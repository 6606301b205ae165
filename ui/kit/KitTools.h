/// General-purpose pieces for screens and for development.
#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

class CanvasGroup;

namespace Kit::KitMenuTools {

void ClearStoredKeys();

} // namespace Kit::KitMenuTools

namespace Kit::UI {

/// Keeps its rectangle over something in the world.
class RectTransformAttached final : public Component {
public:
    Ref<SceneObject> worldTransform;
    /// In pixels.
    Vec2 offset{0};

private:
    void EachFrame(float deltaTime) override;
};

} // namespace Kit::UI

namespace kit::Systems::PopoversSystem {

/// A popover that only fades.
class GUIPopover : public Component {
public:
    Required<CanvasGroup> canvasGroup{"canvasGroup"};

    bool IsShown() const { return _isShown; }
    Routine Show(bool animated);
    Routine Hide(bool animated);

private:
    Routine FadeTo(float alpha, bool animated);

    bool _isShown = false;
};

} // namespace kit::Systems::PopoversSystem
