/*
 * Builds the prison level progress view on a bare canvas and checks its layout, the look of its
 * levels and the two ends of its index range.
 */
#include "content/screens/PrisonLevelProgress.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Slider.h"
#include "tests/support/EngineTest.h"
#include "ui/progress/GUIPrisonLevelViews.h"
#include "ui/progress/GUISegmentedProgressView.h"

namespace {

using SegmentedProgressTest = EngineTest;

TEST_F(SegmentedProgressTest, LaysOutCentredAndShowsDoneCurrentAndComingLevels) {
    GUISegmentedProgressView* view = nullptr;
    Scene::Build([&] { view = &Content::AddPrisonLevelProgress(Canvas::Create("Screen").Rectangle(), 100); });
    view->SetNumberOfSegments(5);
    // Five segments of 100 make 500, centred on zero: the points run from -250 to 250, and the
    // first bar has its middle at -200.
    EXPECT_EQ(view->PointViews().front()->Rectangle().AnchoredPosition().x, -250);
    EXPECT_EQ(view->PointViews().back()->Rectangle().AnchoredPosition().x, 250);
    EXPECT_EQ(view->SegmentViews()[0]->Rectangle().AnchoredPosition().x, -200);

    view->SetCurrentSegmentIndex(2, true);
    view->SetCurrentSegmentProgress(0.75f, {}, false);
    RunSeconds(1.2f);
    // Levels before index 2 are full, level 2 holds its own progress, and later ones are empty.
    const float bars[] = {1, 1, 0.75f, 0, 0};
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(view->SegmentViews()[index]->progressBar->Value(), bars[index]);
        const auto& point = *view->GetPointAtIndex<GUIPrisonLevelPointView>(index);
        EXPECT_EQ(point.backgroundImage->GetSprite() == point.completedSprite, index < 2);
        EXPECT_EQ(point.backgroundImage->GetSprite() == point.currentSprite, index == 2);
    }

    // Index 5 is one past the last segment and means that all are done, so a progress of 0 must
    // not empty the last bar.
    view->SetCurrentSegmentIndex(5, false);
    view->SetCurrentSegmentProgress(0, {}, false);
    EXPECT_EQ(view->SegmentViews().back()->progressBar->Value(), 1) << "a finished prison has every bar full";

    // Without segments there is no current one, so the index falls back to -1.
    view->SetNumberOfSegments(0);
    EXPECT_TRUE(view->elementsContainer->Node().Children().empty());
    EXPECT_EQ(view->CurrentSegmentIndex(), -1);
}

} // namespace
