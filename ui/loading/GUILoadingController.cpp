/*
 * Shows progress while the game scene loads, and fades the screen out on request. The first
 * instance registers itself and starts LoadGameScene, which holds the bar at 0.9 at most.
 * HidePopover then takes over the bar, fills the rest over `loadingDelay` and starts the fade.
 */
#include "ui/loading/GUILoadingController.h"

#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"
#include "ui/animators/GUIFadeAlphaAnimator.h"

namespace {

/// Where the bar waits for the game to start.
constexpr float Loaded = 0.9f;
constexpr float PauseBeforeFade = 0.3f;

} // namespace

GUILoadingController* GUILoadingController::Instance() {
    // An instance marked for destruction counts as none, so a new one can already take its place.
    return _instance && !_instance->Node().IsDoomed() ? _instance.Get() : nullptr;
}

void GUILoadingController::WhenCreated() {
    if (Instance()) return Node().Destroy();
    _instance = this;
    Node().KeepAcrossLoads();
}

void GUILoadingController::WhenStarted() {
    // A duplicate that still gets here after its Destroy must not load the scene a second time.
    if (Instance() == this) _loading = LoadGameScene();
}

Routine GUILoadingController::LoadGameScene() {
    const std::shared_ptr<SceneLoading> loading = Scene::LoadAsync("Game Scene");
    while (!loading->isDone) {
        // A raw progress of 0.45 shows as 0.5, and anything from 0.81 up is held at 0.9.
        UpdateProgress(std::min(Math::Clamp01(loading->progress / Loaded), Loaded));
        co_await NextFrame();
    }
}

void GUILoadingController::UpdateProgress(float progress) {
    progressImage->SetFillAmount(progress);
    progressText->SetText(fmt::format("{0}%", static_cast<int>(progress * 100)));
}

Routine GUILoadingController::HidePopover(Callback<> onHidingStarted, Callback<> onCompleted) {
    // Otherwise both routines could write to the bar, and it would jump back.
    _loading.Stop();
    for (float timer = 0; timer <= loadingDelay;) {
        timer += Time::Delta();
        UpdateProgress(Math::Lerp(Loaded, 1.0f, timer / loadingDelay));
        co_await NextFrame();
    }
    onHidingStarted();
    co_await RealSeconds(PauseBeforeFade);
    fadeAnimator->SetVisible(false, true, onCompleted);
}
