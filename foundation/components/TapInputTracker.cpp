/*
 * A press stores its position and the release takes it back, reporting a tap if the two lie closer
 * than the threshold.
 */
#include "foundation/components/TapInputTracker.h"

#include <utility>

void TapInputTracker::OnPointerDown(const PointerEvent& pointer) {
    _startPos = pointer.position;
}

void TapInputTracker::OnPointerUp(const PointerEvent& pointer) {
    // Emptied before the event fires, so a release without a press of its own reports nothing.
    const std::optional<Vec2> start = std::exchange(_startPos, std::nullopt);
    if (start && glm::distance(*start, pointer.position) < dragThreshold) OnTapDetected(pointer.position);
}
