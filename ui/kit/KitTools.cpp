/*
 * Gathers unrelated helpers: wiping stored keys, pinning a rectangle to a projected world
 * position, and fading a popover through one shared routine.
 */
#include "ui/kit/KitTools.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/rendering/Camera.h"
#include "platform/storage/StoredKeys.h"

void Kit::KitMenuTools::ClearStoredKeys() {
    StoredKeys::DeleteAll();
    StoredKeys::Flush();
}

void Kit::UI::RectTransformAttached::EachFrame(float) {
    if (!worldTransform || !Camera::Main()) return;
    Node().SetPosition(Vec3(Vec2(Camera::Main()->WorldToScreenPoint(worldTransform->Position())) + offset, 0));
}

namespace kit::Systems::PopoversSystem {

Routine GUIPopover::Show(bool animated) {
    _isShown = true;
    Node().SetActive(true);
    canvasGroup->SetAlpha(0);
    co_await FadeTo(1, animated);
}

Routine GUIPopover::Hide(bool animated) {
    _isShown = false;
    co_await FadeTo(0, animated);
    // A Show that began during the fade has set the flag again, and the object then stays active.
    Node().SetActive(_isShown);
}

Routine GUIPopover::FadeTo(float alpha, bool animated) {
    constexpr float FadeSeconds = 0.2f;
    if (!animated) co_return canvasGroup->SetAlpha(alpha);
    CanvasTweens::Fade(*canvasGroup, alpha, FadeSeconds);
    // The tween runs on its own, so the routine waits out the same time; Hide relies on this to
    // deactivate only after the fade.
    co_await Seconds(FadeSeconds);
}

} // namespace kit::Systems::PopoversSystem
