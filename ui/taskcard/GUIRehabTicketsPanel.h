/// The points towards the next rehabilitation. It slides in when one is earned, or when the task card is tapped.
#pragma once

#include "needs/rehabilitation/IGenerationHandler.h"
#include "platform/scene/Component.h"

class GUIFadeMaskMoveAnimator;
class Label;
class Slider;

/// It counts for itself, up to the maximum, where the saved points would already have become a ticket. It raises
/// `OnCanGenerate` whenever it shows exactly the maximum.
class GUIRehabTicketsPanel final : public Component, public IGenerationHandler {
public:
    Required<Slider> progressSlider{"progressSlider"};
    Required<Label> titleLabel{"titleLabel"};
    Required<SceneObject> collectedLabelObject{"collectedLabelObject"};
    Required<GUIFadeMaskMoveAnimator> animator{"animator"};
    float visibleTime = 2.5f;
    /// Of the bar's growth by one point.
    float feelDuration = 0.25f;

    void Init(int maxTicketsCount);

    void SetData(int ticketsCount);
    void AddRehabPoint(Callback<> onComplete);
    /// A tap on the card: shows or hides it, unless a point is being added.
    void UpdateState();
    void CollectTicket() { SetData(_maxPointsCount); }

private:
    enum class PanelState { Hidden, Showing, Visible, Hiding };

    void EachFrame(float deltaTime) override;
    void UpdateValues();
    void Fill(Callback<> onComplete);
    void StartShowing(Callback<> onComplete);
    void StartHiding();

    float _timer = 0;
    int _maxPointsCount = 0;
    int _currentPointsCount = 0;
    PanelState _state = PanelState::Hidden;
    bool _queueHide = false;
    bool _isResourceMode = false;
};
