/*
 * Runs the panel through hidden, showing, visible and hiding, while it keeps its own count of
 * points. An earned point slides the panel in if needed and then grows the bar; a tap only toggles
 * it. Once visible, it leaves by itself when `visibleTime` has run out. `Init` has to precede
 * `SetData`, which compares the count with the maximum.
 */
#include "ui/taskcard/GUIRehabTicketsPanel.h"

#include <fmt/core.h>

#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Slider.h"
#include "ui/animators/GUIFadeMaskMoveAnimator.h"

void GUIRehabTicketsPanel::Init(int maxTicketsCount) {
    animator->OnStart();
    _state = PanelState::Hidden;
    animator->Hide();
    _maxPointsCount = maxTicketsCount;
    progressSlider->SetRange(0, maxTicketsCount);
}

void GUIRehabTicketsPanel::SetData(int ticketsCount) {
    _currentPointsCount = ticketsCount;
    UpdateValues();
}

void GUIRehabTicketsPanel::UpdateValues() {
    // Above the maximum the panel still looks full, but the event below needs equality: with a
    // maximum of 5, a count of 5 raises it and 6 does not.
    const bool isFull = _currentPointsCount >= _maxPointsCount;
    progressSlider->SetValue(_currentPointsCount);
    collectedLabelObject->SetActive(isFull);
    progressSlider->Node().SetActive(!isFull);
    titleLabel->SetText(fmt::format("{0} / {1}", _currentPointsCount, _maxPointsCount));
    if (_currentPointsCount == _maxPointsCount) OnCanGenerate();
}

void GUIRehabTicketsPanel::AddRehabPoint(Callback<> onComplete) {
    // Makes taps do nothing until the panel has slid out again, so that a tap cannot hide the
    // point being added.
    _isResourceMode = true;
    ++_currentPointsCount;
    if (_state == PanelState::Showing || _state == PanelState::Visible) return Fill(onComplete);
    StartShowing({this, [this, onComplete] { Fill(onComplete); }});
}

void GUIRehabTicketsPanel::Fill(Callback<> onComplete) {
    // The text and the full mark wait for the bar to finish growing, and are up to date before the
    // caller goes on.
    const auto finish = [this, onComplete] {
        UpdateValues();
        onComplete();
    };
    CanvasTweens::Value(*progressSlider, _currentPointsCount, feelDuration).OnComplete({this, finish});
}

void GUIRehabTicketsPanel::UpdateState() {
    if (_isResourceMode) return;
    if (_state == PanelState::Showing) {
        // A slide in is not broken off; the tap is remembered and answered when it ends.
        _queueHide = true;
    } else if (_state == PanelState::Visible) {
        StartHiding();
    } else {
        // Reached from `Hiding` as well as `Hidden`, so a tap can call the panel back.
        StartShowing({});
    }
}

void GUIRehabTicketsPanel::StartShowing(Callback<> onComplete) {
    _queueHide = false;
    _state = PanelState::Showing;
    const auto finish = [this, onComplete] {
        // For an earned point this only starts the bar's growth, so those 0.25 s are part of the
        // 2.5 s for which the panel stays.
        onComplete();
        if (std::exchange(_queueHide, false)) return StartHiding();
        _state = PanelState::Visible;
        _timer = visibleTime;
    };
    animator->SetVisible(true, true, {this, finish});
}

void GUIRehabTicketsPanel::StartHiding() {
    _state = PanelState::Hiding;
    const auto finish = [this] {
        _state = PanelState::Hidden;
        _isResourceMode = false;
    };
    animator->SetVisible(false, true, {this, finish});
}

void GUIRehabTicketsPanel::EachFrame(float deltaTime) {
    if (_state != PanelState::Visible) return;
    _timer -= deltaTime;
    if (_timer <= 0) StartHiding();
}
