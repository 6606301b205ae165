/*
 * Shows the state of a bar by colour and that of a point by sprite. Both ignore the flag for
 * animation and change at once.
 */
#include "ui/progress/GUIPrisonLevelViews.h"

#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"

namespace {

// Any state other than `Regular` and `Current` gets the completed look.
template <class T>
T ByState(GUISegmentState state, T regular, T current, T completed) {
    if (state == GUISegmentState::Regular) return regular;
    return state == GUISegmentState::Current ? current : completed;
}

} // namespace

void GUIPrisonLevelSegmentView::SetState(GUISegmentState state, bool) {
    backgroundImage->SetColor(ByState(state, Color{0.5f, 0.5f, 0.5f}, Color::Hex(0xFFEB04), Color{0, 1, 0}));
}

void GUIPrisonLevelPointView::SetState(GUISegmentState state, bool) {
    backgroundImage->SetSprite(ByState(state, regularSprite, currentSprite, completedSprite));
}

void GUIPrisonLevelPointView::SetLevelNumber(int number) {
    levelNumberText->SetNumber(number);
}
