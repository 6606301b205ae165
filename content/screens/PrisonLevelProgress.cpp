/*
 * Sets up the row of levels as a view with two templates, one for the bars and one for the round
 * points. The row itself holds no elements yet: the view gets the templates, a container and a
 * segment width to make them from.
 */
#include "content/screens/PrisonLevelProgress.h"

#include "content/screens/kit/ScreenKit.h"
#include "ui/progress/GUIPrisonLevelViews.h"
#include "ui/progress/GUISegmentedProgressView.h"

namespace Content {
namespace {

using namespace Ui;

void BuildSegment(SceneObject& object) {
    auto& segment = object.Add<GUIPrisonLevelSegmentView>();
    // The inset takes 24 off each end, so at the starting width of 100 the bar is 52 long.
    segment.Rectangle().SetSize({100, 40});
    // The points cover the bar's ends, so the part that fills lies between them.
    segment.progressBar = AddBar(segment.Rectangle(), Fill(Insets::Sides(24, 0)));
    RectTransform& fill = *segment.progressBar->fill;
    // The state's colour goes on the part that fills, not on the track. The veil below is a child
    // of that part, so it grows along with it.
    segment.backgroundImage = fill.Node().Get<Image>();
    // The states' colours are pure ones; a veil brings them nearer to the palette.
    AddShape(fill, Fill(), Color::Hex(0x9FB070, 0.4f), 15);
}

void BuildPoint(SceneObject& object) {
    auto& point = object.Add<GUIPrisonLevelPointView>();
    point.Rectangle().SetSize({88, 88});
    point.regularSprite = Sprite::Named("progress/level_ahead");
    point.currentSprite = Sprite::Named("progress/level_current");
    point.completedSprite = Sprite::Named("progress/level_done");
    // Starts as a level still ahead, so `regularSprite` has to be set first.
    point.backgroundImage = AddPicture(point.Rectangle(), Fill(), point.regularSprite);
    point.levelNumberText = AddTitle(point.Rectangle(), Fill({0, 0, 0, 4}), {}, 44);
}

} // namespace

GUISegmentedProgressView& AddPrisonLevelProgress(RectTransform& place, float segmentWidth) {
    auto& view = place.Node().Add<GUISegmentedProgressView>();
    view.elementsContainer = AddRect(place, "Levels");
    view.segmentWidth = segmentWidth;
    view.segmentViewPrefab = Template::Define("Prison Level Segment", BuildSegment);
    view.pointViewPrefab = Template::Define("Prison Level Point", BuildPoint);
    return view;
}

} // namespace Content
