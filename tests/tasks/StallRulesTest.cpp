/*
 * Checks when the play record holds that a player is getting nowhere. The player looks once and
 * then stays idle, while the tests change the task or let time pass and ask the record what it
 * makes of that.
 */
#include <string>

#include "needs/contracts/NeedsTypes.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/SceneObject.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tests/playtest/player/PlayRecord.h"
#include "tests/tasks/NeedScene.h"
#include "ui/markers/OffScreenTarget.h"

namespace {

using Status = PrisonersTaskStepStatus;

class StallRulesTest : public NeedScene {
protected:
    /// The player has looked at the game once, and the watcher with him; from then on he does nothing.
    Playtest::PlayRecord& Watch() {
        StartWith(NeedsTypes::Book);
        // The condition never holds, so the play ends at its time limit and returns false.
        EXPECT_FALSE(player->PlayUntil([] { return false; }, 0.2f));
        return player->Record();
    }
};

TEST_F(StallRulesTest, AStepThatGoesBackAndForthIsNoProgress) {
    Playtest::PlayRecord& record = Watch();
    task->CurrentStep().SetStatus(Status::Completed);
    EXPECT_LT(record.SecondsWithoutProgress(), 0.1);
    // Four reports 20 seconds apart make 80 seconds. Had even the first counted as progress, at
    // most 60 would be left.
    for (const Status report : {Status::Cancelled, Status::Completed, Status::Cancelled, Status::Completed}) {
        RunSeconds(20);
        task->CurrentStep().SetStatus(report);
    }
    EXPECT_EQ(task->CurrentStepIndex(), 1);
    EXPECT_GT(record.SecondsWithoutProgress(), 79);
}

TEST_F(StallRulesTest, ACardThatGetsNoFurtherIsAStallOfItsOwn) {
    Playtest::PlayRecord& record = Watch();
    const Playtest::PlayedGame& game = *player->Game();
    // Beside the book, so that he is not asked to walk.
    ASSERT_FALSE(task->OffScreenTargets().empty());
    const Vec3 book = task->OffScreenTargets().front()->Node().Position();
    Game().player->SetPosition(NavMesh::SamplePosition({book.x, 0, book.z}, 2).value_or(book));
    record.Update(game);
    // Stops 10 seconds short of the limit; the 20 seconds further down end 10 past it.
    RunSeconds(Playtest::PlayRecord::CardSeconds - 10);
    record.Update(game);
    EXPECT_EQ(record.StallRule().find("card"), std::string::npos) << record.StallRule();
    RunSeconds(20);
    record.Update(game);
    EXPECT_NE(record.StallRule().find("the card's task got no further"), std::string::npos) << record.StallRule();
}

} // namespace
