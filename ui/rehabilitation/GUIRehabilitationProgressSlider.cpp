/*
 * Fills a bar by one unit for each star that lands and marks the rewards along it. `Init` supplies
 * the pool, `SetData` lays out a new scale, and `AcceptReward` launches the stars, whose landings
 * drive the bar through `OnStarArrived`.
 */
#include "ui/rehabilitation/GUIRehabilitationProgressSlider.h"

#include "foundation/config/minigames/RehabilitationGameConfig.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Slider.h"
#include "platform/tweens/Tweens.h"
#include "ui/animators/GUIPunchAnimator.h"
#include "ui/rewards/GUIPlayerResourceAnimator.h"

void GUIRehabilitationProgressSlider::Init(GameObjectPool& pool) {
    _pool = &pool;
    resourcesAnimator->Init(*resourceContainer, pool);
    GUIRehabSlidingPanel::Init();
}

void GUIRehabilitationProgressSlider::SetData(int maxProgress, const std::vector<RewardPoint>& rewardPoints) {
    // The old markers go back to the pool first, and the emptied list keeps them from being
    // returned twice.
    for (GUIRehabilitationPointView* view : std::exchange(_pointViews, {})) _pool->Pool(view->Node());
    _sliderValue = 0;
    progressBar->SetRange(0, maxProgress);
    progressBar->SetValue(0);

    const float height = pointsArea->Size().y;
    for (const RewardPoint& point : rewardPoints) {
        auto& view = _pool->Get<GUIRehabilitationPointView>(pointViewPrefab);
        view.label->SetNumber(point.reward);
        view.Node().SetParent(&pointsArea->Node(), KeepPose::Local);
        view.Node().SetLocalScale(Vec3(1));
        // Measured from the middle of the area: with a height of 400 and a maximum of 10, a point
        // at 0 lies at -200, at 5 at 0, and at 10 at 200.
        view.Rect().SetAnchoredPosition({0, height * (Math::InverseLerp(0, maxProgress, point.absProgress) - 0.5f)});
        _pointViews.push_back(&view);
    }
}

void GUIRehabilitationProgressSlider::AcceptReward(const std::vector<RectTransform*>& sources, Callback<> onComplete) {
    _onResourcesReceived = std::move(onComplete);
    // Added for the whole batch before the first launch, so the count reaches zero only with the
    // last star.
    _starsInFlight += Count(sources);
    for (const RectTransform* source : sources)
        resourcesAnimator->Animate(*source, 1, {}, {this, &GUIRehabilitationProgressSlider::OnStarArrived});
}

void GUIRehabilitationProgressSlider::OnStarArrived() {
    punchAnimator->Play();
    _sliderTween.Kill();
    // Starts from what the bar shows, not from the last whole value. If a star lands while the bar
    // passes 3.4 on its way to 4, it goes on from 3.4 to 5 without a jump.
    _sliderTween = Tweens::Value(this, progressBar->Value(), ++_sliderValue, increaseDuration, [this](float value) {
                       progressBar->SetValue(value);
                   }).SetEase(increaseEase);
    if (--_starsInFlight == 0) _sliderTween.OnComplete(_onResourcesReceived);
}
