/// The parts of a `GUISegmentedProgressView`: bars, and the points between them. Subclasses give them their looks.
#pragma once

#include "platform/canvas/RectTransform.h"
#include "platform/core/Callback.h"

class Slider;

enum class GUISegmentState { Regular, Current, Completed };

class GUISegmentView : public RectComponent {
public:
    Required<Slider> progressBar{"progressBar"};

    virtual void SetState(GUISegmentState state, bool animated) = 0;
    /// `onCompleted` runs only after an animated change.
    void SetProgress(float ratio, bool animated, Callback<> onCompleted = {});
};

class GUISegmentPointView : public RectComponent {
public:
    virtual void SetState(GUISegmentState state, bool animated) = 0;
};
