/*
 * Sets a bar's fill at once, or slides it there from its present value.
 */
#include "ui/progress/GUISegmentView.h"

#include "platform/canvas/Slider.h"
#include "platform/tweens/Tweens.h"

namespace {

constexpr float FillSeconds = 1;

} // namespace

void GUISegmentView::SetProgress(float ratio, bool animated, Callback<> onCompleted) {
    // A tween still running would go on overwriting the new value.
    Tweens::KillAll(this);
    if (!animated) return progressBar->SetValue(ratio);
    Tweens::Value(this, progressBar->Value(), ratio, FillSeconds, [this](float value) {
        progressBar->SetValue(value);
    }).OnComplete(std::move(onCompleted));
}
