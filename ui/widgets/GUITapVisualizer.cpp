/*
 * Follows each finger with a pooled dot from touch to release. The map holds only the dots that
 * still follow a finger. On release a dot leaves the map, fades, and goes back to the pool when
 * the fade is over.
 */
#include "ui/widgets/GUITapVisualizer.h"

#include "foundation/extensions/TransformExtensions.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/input/Input.h"

// Undoes what a fade leaves behind, so that a used dot can be shown again.
void GUITapEffect::Init() {
    _isFadingOut = false;
    Node().SetActive(true);
    canvasGroup->SetAlpha(1);
}

void GUITapEffect::SetPosition(Vec2 screenPos) {
    if (!_isFadingOut) Node().SetPosition(Vec3(screenPos, 0));
}

void GUITapEffect::Fade(Callback<> onComplete) {
    // The exchange sets the flag and reads the old value at once, so a second call starts no fade
    // and its callback is dropped.
    if (!std::exchange(_isFadingOut, true)) CanvasTweens::Fade(*canvasGroup, 0, fadeDuration).OnComplete(onComplete);
}

void GUITapVisualizer::EachFrame(float) {
    if (!_pool) return;
    for (const Touch& touch : Input::Touches()) {
        const auto effect = _activeTouches.find(touch.fingerId);
        if (effect == _activeTouches.end()) {
            // A finger still down after RemoveEffects gets no dot until it touches anew.
            if (touch.phase == TouchPhase::Began) AddEffect(touch.fingerId, touch.position);
        } else if (touch.IsOver()) {
            FadeEffect(touch.fingerId);
        } else {
            effect->second->SetPosition(touch.position);
        }
    }
}

void GUITapVisualizer::AddEffect(int fingerId, Vec2 position) {
    auto& effect = _pool->Get<GUITapEffect>(tapEffectPrefab);
    effect.Node().SetParent(&Node(), KeepPose::Local);
    TransformExtensions::ResetLocal(effect.Node());
    effect.SetPosition(position);
    _activeTouches[fingerId] = effect;
}

void GUITapVisualizer::FadeEffect(int fingerId) {
    // Taken out before the fade, so that a new touch with the same id gets its own dot. The id
    // must be in the map.
    GUITapEffect& effect = *_activeTouches.extract(fingerId).mapped();
    effect.Fade({this, [this, &effect] { _pool->Pool(effect.Node()); }});
}

void GUITapVisualizer::RemoveEffects() {
    for (const auto& [fingerId, effect] : std::exchange(_activeTouches, {})) _pool->Pool(effect->Node());
}
