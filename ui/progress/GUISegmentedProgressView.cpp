/*
 * Builds a row of bars with a point at each end and between them, and keeps their looks in step
 * with one current index. `SetNumberOfSegments` comes first, and starts the row at index 0. After
 * that, `SetCurrentSegmentIndex` refreshes the whole row, `SetCurrentSegment` touches two points,
 * and `SetCurrentSegmentProgress` fills the current bar. The index may equal the number of bars,
 * which means that all are complete.
 */
#include "ui/progress/GUISegmentedProgressView.h"

#include "foundation/extensions/TransformExtensions.h"
#include "platform/core/Lists.h"

void GUISegmentedProgressView::SetNumberOfSegments(int count) {
    SceneObject& container = elementsContainer->Node();
    // The lists point at these children and must be cleared with them. Views that a caller took
    // from the row earlier are gone too.
    TransformExtensions::DestroyAllChilds(container, true);
    _currentSegments.clear();
    _currentPoints.clear();
    _currentSegmentIndex = -1;
    if (count <= 0) return;

    for (int index = 0; index < count; ++index) {
        _currentSegments.push_back(&segmentViewPrefab.Instantiate<GUISegmentView>(&container));
    }
    for (int index = 0; index <= count; ++index) {
        _currentPoints.push_back(&pointViewPrefab.Instantiate<GUISegmentPointView>(&container));
    }
    LayOut();
    SetCurrentSegmentIndex(0, false);
}

void GUISegmentedProgressView::LayOut() {
    // Centres the row on 0. Four bars of 100 give left = -200, points at -200, -100, 0, 100 and
    // 200, and bars at -150, -50, 50 and 150.
    const float left = -segmentWidth * GetNumberOfSegments() / 2;
    for (int index = 0; index < Count(_currentPoints); ++index) {
        _currentPoints[index]->Rectangle().SetAnchoredPosition({left + index * segmentWidth, 0});
    }
    for (int index = 0; index < GetNumberOfSegments(); ++index) {
        RectTransform& bar = _currentSegments[index]->Rectangle();
        bar.SetSize({segmentWidth, bar.Size().y});
        bar.SetAnchoredPosition({left + (index + 0.5f) * segmentWidth, 0});
    }
}

void GUISegmentedProgressView::SetCurrentSegmentIndex(int currentIndex, bool animated) {
    const int count = GetNumberOfSegments();
    if (count == 0) return;
    // The count itself is allowed: with 4 bars, an index of 7 becomes 4, and the loop below then
    // completes every bar.
    _currentSegmentIndex = std::clamp(currentIndex, 0, count);
    for (int index = 0; index < count; ++index) {
        if (index < _currentSegmentIndex) {
            UpdateComponentsAtIndex(index, 1, GUISegmentState::Completed, false);
        } else if (index == _currentSegmentIndex) {
            // Only the current bar and its point may animate; the others jump to their state.
            UpdateComponentsAtIndex(index, 0, GUISegmentState::Current, animated);
        } else {
            UpdateComponentsAtIndex(index, 0, GUISegmentState::Regular, false);
        }
    }
    // There is one point more than the loop covers, so the last is set here.
    _currentPoints.back()->SetState(_currentSegmentIndex == count ? GUISegmentState::Current : GUISegmentState::Regular,
                                    false);
}

void GUISegmentedProgressView::SetCurrentSegmentProgress(float progress, Callback<> onCompleted, bool animated) {
    // Past the last bar, or with none, there is nothing to fill, and `onCompleted` is not run.
    if (_currentSegmentIndex < 0 || _currentSegmentIndex >= GetNumberOfSegments()) return;
    _currentSegments[_currentSegmentIndex]->SetProgress(progress, animated, std::move(onCompleted));
}

void GUISegmentedProgressView::SetCurrentSegment(int currentIndex, bool animated) {
    // This must come before the next line: if the index is unchanged, the point then ends as
    // current. Points skipped by a jump keep their state, as point 2 does when going from 1 to 3.
    if (_currentSegmentIndex >= 0) _currentPoints[_currentSegmentIndex]->SetState(GUISegmentState::Completed, false);
    _currentPoints.at(currentIndex)->SetState(GUISegmentState::Current, animated);
    _currentSegmentIndex = currentIndex;
}

void GUISegmentedProgressView::UpdateComponentsAtIndex(int index, float progressRatio, GUISegmentState state,
                                                       bool animated, Callback<> onCompleted) {
    // An index stands for a bar and the point at its left. The last point has no such bar, and
    // `at` throws for its index before anything changes.
    _currentSegments.at(index)->SetState(state, animated);
    _currentSegments[index]->SetProgress(progressRatio, animated, std::move(onCompleted));
    _currentPoints[index]->SetState(state, animated);
}
