/// A row of bars between points: those before the current one are complete, and the current one is partly filled.
#pragma once

#include "platform/scene/Template.h"
#include "ui/progress/GUISegmentView.h"

enum class GUISegmentedProgressViewAlignment { Center };

class GUISegmentedProgressView final : public Component {
public:
    Required<RectTransform> elementsContainer{"elementsContainer"};
    GUISegmentedProgressViewAlignment alignment = GUISegmentedProgressViewAlignment::Center;
    float segmentWidth = 100;
    Template pointViewPrefab;
    Template segmentViewPrefab;

    /// Makes that many bars, and one point more.
    void SetNumberOfSegments(int count);
    int GetNumberOfSegments() const { return static_cast<int>(_currentSegments.size()); }
    /// -1 with no segments.
    int CurrentSegmentIndex() const { return _currentSegmentIndex; }

    /// Its bar is emptied. An index past the last segment completes them all, and makes the last point current.
    void SetCurrentSegmentIndex(int currentIndex, bool animated);
    void SetCurrentSegmentProgress(float progress, Callback<> onCompleted, bool animated);
    /// Changes the points only.
    void SetCurrentSegment(int currentIndex, bool animated);
    void UpdateComponentsAtIndex(int index, float progressRatio, GUISegmentState state, bool animated,
                                 Callback<> onCompleted = {});

    const std::vector<GUISegmentPointView*>& PointViews() const { return _currentPoints; }
    const std::vector<GUISegmentView*>& SegmentViews() const { return _currentSegments; }

    /// None when the view there is not a `T`.
    template <class T>
    T* GetPointAtIndex(int index) const {
        return dynamic_cast<T*>(_currentPoints.at(index));
    }

    template <class T>
    T* GetSegmentAtIndex(int index) const {
        return dynamic_cast<T*>(_currentSegments.at(index));
    }

private:
    void LayOut();

    std::vector<GUISegmentPointView*> _currentPoints;
    std::vector<GUISegmentView*> _currentSegments;
    int _currentSegmentIndex = -1;
};
