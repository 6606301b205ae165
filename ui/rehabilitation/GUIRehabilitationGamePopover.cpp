/*
 * Connects the overlay of a mini-game: a button that reports the answer, panels that slide in and
 * out, and a progress bar handed in from outside. A press passes from the button through the teach
 * button's `OnClicked` to the popover's `OnGameCompleted`. `Init` must come first, as it stores
 * the pool and the bar that later calls dereference.
 */
#include "ui/rehabilitation/GUIRehabilitationGamePopover.h"

#include "foundation/patterns/GameObjectPool.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"
#include "platform/rendering/Camera.h"
#include "ui/rehabilitation/GUIRehabilitationProgressSlider.h"

void GUIRehabTeachButton::Init() {
    button->OnClick += {this, [this] { OnClicked(); }};
}

void GUIRehabTeachButton::SetActive(bool isActive) {
    // Hiding it again would first show it, as the clip begins.
    if (button->IsInteractable() == isActive) return;
    button->SetInteractable(isActive);
    animator->SetTrigger(isActive ? ShowTrigger : HideTrigger);
}

void GUIRehabSlidingPanel::Init() {
    animator->OnStart();
    animator->Hide();
}

void GUIRehabSlidingPanel::SetVisible(bool isVisible, bool animated, Callback<> onComplete) {
    Node().SetActive(true);
    animator->SetVisible(isVisible, animated, std::move(onComplete));
}

void GUIRehabilitationGameDescriptionPanel::SetLabel(const LocalizedString& description) {
    descriptionLabel->SetText(description);
}

void GUIRehabilitationGamePopover::Init(GameObjectPool& pool, GUIRehabilitationProgressSlider& progressSlider) {
    _pool = &pool;
    _progressSlider = &progressSlider;
    perfectPanel->Init();
    progressSlider.Init(pool);
    teachButton->Init();
    // Run `Init` once: a second subscription would make one press report two answers.
    teachButton->OnClicked += {this, [this] { OnGameCompleted(); }};
    SetDoneButtonActive(false);
    descriptionPanel->Init();
}

void GUIRehabilitationGamePopover::SetProgressData(int maxProgress, const std::vector<RewardPoint>& rewardPoints) {
    _progressSlider->SetData(maxProgress, rewardPoints);
}

// The rectangle is on loan from the pool until the caller hands it to `ReleaseRect`. Its place is
// worked out once, so it doesn't follow a camera or object that moves later.
RectTransform& GUIRehabilitationGamePopover::CreateRectForObject(Vec3 position, const Camera& camera) {
    auto& rect = _pool->Get<RectTransform>(rectPrefab);
    rect.Node().SetParent(&rectContainer->Node(), KeepPose::Local);
    // Set after the parent, since an anchored position is relative to it.
    rect.SetAnchoredPosition(rectContainer->ScreenToLocal(Vec2(camera.WorldToScreenPoint(position))));
    return rect;
}

void GUIRehabilitationGamePopover::ReleaseRect(RectTransform& rect) {
    _pool->Pool(rect.Node());
}
