/// What lies over the stage during the mini-games: the question, the button that gives the answer, and the praise.
#pragma once

#include "platform/scene/Template.h"
#include "platform/text/LocalizedString.h"
#include "ui/GUIPopover.h"
#include "ui/animators/GUIFadeMoveAnimator.h"

class Button;
class Camera;
class GameObjectPool;
class GUIRehabilitationProgressSlider;
class Label;
class RectTransform;
struct RewardPoint;

class GUIRehabTeachButton final : public Component {
public:
    static constexpr const char* ShowTrigger = "Show";
    static constexpr const char* HideTrigger = "Hide";

    Required<Animator> animator{"animator"};
    Required<Button> button{"button"};

    Event<> OnClicked;

    void Init();
    void SetActive(bool isActive);
};

/// A panel that slides in and out, and is out at first.
class GUIRehabSlidingPanel : public Component {
public:
    Required<GUIFadeMoveAnimator> animator{"animator"};

    void Init();
    void SetVisible(bool isVisible, bool animated, Callback<> onComplete = {});
};

class GUIRehabilitationGameDescriptionPanel final : public GUIRehabSlidingPanel {
public:
    Required<Label> descriptionLabel{"descriptionLabel"};

    void SetLabel(const LocalizedString& description);
};

class GUIPerfectPanel final : public GUIRehabSlidingPanel {
public:
    /// The bonus star flies from here.
    Required<RectTransform> resourcesRect{"resourcesRect"};

    RectTransform& ResourcesRect() const { return *resourcesRect; }
};

class GUIRehabilitationGamePopover final : public UI::GUIPopover {
public:
    Required<GUIRehabTeachButton> teachButton{"teachButton"};
    Required<GUIPerfectPanel> perfectPanel{"perfectPanel"};
    Required<GUIRehabilitationGameDescriptionPanel> descriptionPanel{"descriptionPanel"};
    Required<RectTransform> rectContainer{"rectContainer"};
    Template rectPrefab;

    /// The player has given his answer.
    Event<> OnGameCompleted;

    void Init(GameObjectPool& pool, GUIRehabilitationProgressSlider& progressSlider);

    GUIPerfectPanel& PerfectPanel() const { return *perfectPanel; }
    GUIRehabilitationGameDescriptionPanel& DescriptionPanel() const { return *descriptionPanel; }
    void SetDoneButtonActive(bool isActive) { teachButton->SetActive(isActive); }
    void SetProgressData(int maxProgress, const std::vector<RewardPoint>& rewardPoints);
    /// An unseen rectangle over that point of the world, for a star to fly from.
    RectTransform& CreateRectForObject(Vec3 position, const Camera& camera);
    void ReleaseRect(RectTransform& rect);

private:
    GameObjectPool* _pool = nullptr;
    GUIRehabilitationProgressSlider* _progressSlider = nullptr;
};
