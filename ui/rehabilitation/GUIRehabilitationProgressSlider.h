/// The upright bar that the stars fill, with a marker for each reward along it.
#pragma once

#include "foundation/patterns/GameObjectPool.h"
#include "platform/tweens/Tween.h"
#include "ui/rehabilitation/GUIRehabilitationGamePopover.h"

class GUIPlayerResourceAnimator;
class GUIPunchAnimator;
class Slider;

class GUIRehabilitationPointView final : public Component, public IPoolableObject {
public:
    Required<Label> label{"label"};
    Required<RectTransform> rectTransform{"rectTransform"};

    RectTransform& Rect() const { return *rectTransform; }
    void Init() override { Node().SetActive(true); }
    void Dispose() override { Node().SetActive(false); }
};

class GUIRehabilitationProgressSlider final : public GUIRehabSlidingPanel {
public:
    Required<Slider> progressBar{"progressBar"};
    Required<RectTransform> pointsArea{"pointsArea"};
    Required<GUIPlayerResourceAnimator> resourcesAnimator{"resourcesAnimator"};
    Required<GUIPunchAnimator> punchAnimator{"punchAnimator"};
    /// Where the stars land.
    Required<RectTransform> resourceContainer{"resourceContainer"};
    Template pointViewPrefab;
    float increaseDuration = 0.25f;
    Ease increaseEase = Ease::OutQuad;

    RectTransform& ResourcesContainer() const { return *resourceContainer; }

    void Init(GameObjectPool& pool);
    void SetData(int maxProgress, const std::vector<RewardPoint>& rewardPoints);
    /// One star flies from each source. `onComplete` runs when the bar has grown by the last to arrive.
    void AcceptReward(const std::vector<RectTransform*>& sources, Callback<> onComplete);

private:
    void OnStarArrived();

    GameObjectPool* _pool = nullptr;
    std::vector<GUIRehabilitationPointView*> _pointViews;
    Tween _sliderTween;
    Callback<> _onResourcesReceived;
    int _sliderValue = 0;
    int _starsInFlight = 0;
};
