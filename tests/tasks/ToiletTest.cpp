/*
 * Plays one toilet need through to its end and checks where the censoring panel sits in two of its
 * phases. The condition passed to Play doubles as a probe: while the panel is active, it files the
 * plane's local position under the animation trigger current at that moment. The expectations read
 * those samples after the run.
 */
#include <algorithm>
#include <vector>

#include "characters/body/PrisonerAnimatorController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "foundation/animation/PrisonerAnimatorTrigger.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/scene/SceneObject.h"
#include "tests/tasks/NeedScene.h"
#include "ui/kit/CensoredPanel.h"

namespace {

using ToiletTest = NeedScene;

// The screen is placed for a seated body while he sits; standing up, his lap rises to where the seated place would
// be his chest.
TEST_F(ToiletTest, TheScreenGoesToHisHipsAsHeStandsUp) {
    StartWith(NeedsTypes::Toilet);
    const CensoredPanel& screen = *Subject().Interactor().censoredPanel;
    std::vector<Vec3> whileSitting, whileStandingUp;
    ASSERT_TRUE(Play([&] {
        if (screen.censoredObject->IsActive()) {
            const PrisonerAnimatorTrigger trigger = Subject().AnimatorController().CurrentTrigger();
            if (trigger == PrisonerAnimatorTrigger::ToiletSitting)
                whileSitting.push_back(screen.censoredPlane->LocalPosition());
            if (trigger == PrisonerAnimatorTrigger::ToiletStandUp)
                whileStandingUp.push_back(screen.censoredPlane->LocalPosition());
        }
        return task->IsCompleted() && !Subject().CurrentNeed();
    }));
    ASSERT_FALSE(whileSitting.empty());
    ASSERT_FALSE(whileStandingUp.empty());
    // Only the last sitting sample is compared, so earlier ones may still differ.
    EXPECT_EQ(whileSitting.back(), Vec3(0, screen.verticalOffsetSitting, screen.radiusSitting));
    const Vec3 standing(0, screen.verticalOffsetStanding, screen.radiusStanding);
    // Every sample must match here, from the first one on.
    EXPECT_EQ(std::ranges::count(whileStandingUp, standing), std::ssize(whileStandingUp));
    EXPECT_FALSE(screen.censoredObject->IsActive());
}

} // namespace
