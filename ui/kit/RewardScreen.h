/// A general-purpose screen that counts collectables into a bar, and opens a reward when that is full.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Template.h"

class Button;
class CanvasGroup;
class Label;
class RectTransform;
class Slider;

namespace Kit::UI::Screens {

class RewardPopup final : public Component {
public:
    Required<Button> button{"button"};

    Event<> onClick;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnButtonClicked() { onClick(); }
};

class RewardScreen final : public Component {
public:
    Required<CanvasGroup> canvasGroup{"canvasGroup"};
    Required<Slider> slider{"slider"};
    Required<Label> countLabel{"countLabel"};
    Required<RectTransform> countIcon{"countIcon"};
    /// What flies from the count's icon to the bar.
    Template collectablePrefab;
    Required<RewardPopup> rewardPopup{"rewardPopup"};
    Required<Button> doneButton{"doneButton"};

    void Show(int collectablesCount, int maxCollectablesCount, int currentSliderValue);
    /// 0 for a bar that is full, so that the next one starts empty.
    int GetNewSliderValue() const;
    int GetCollectablesCount() const { return _collectablesCount; }

private:
    void WhenCreated() override;
    void SetVisible(bool isVisible);
    void Launch();
    void OnArrived();

    int _collectablesCount = 0;
};

} // namespace Kit::UI::Screens
