/// The row of the prison's levels.
#pragma once

class GUISegmentedProgressView;
class RectTransform;

namespace Content {

/// Centred in `place`, and about 90 high. Its points are `GUIPrisonLevelPointView`s.
GUISegmentedProgressView& AddPrisonLevelProgress(RectTransform& place, float segmentWidth = 200);

} // namespace Content
