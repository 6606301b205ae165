#include "characters/interaction/PrisonerInteractor.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/SceneObject.h"
#include "tests/tasks/NeedScene.h"

namespace {

using WayRoundTest = NeedScene;

// The way from the yard's middle to the registry skirts the statue's plinth, and one who stands still beside it leaves
// a gap narrower than the player. Fetching the medicine takes about 15 s when the gap is open; stuck there, he took 84.
TEST_F(WayRoundTest, HeGoesRoundOneWhoStandsStillInTheGapBesideTheStatue) {
    StartWith(NeedsTypes::HeadHealUp);
    ASSERT_TRUE(RunUntil([this] { return Subject().Interactor().CurrentInteractionData(); }, 30));
    Subject().Agent().SetEnabled(false);
    Subject().Node().SetPosition({2.02f, 0, -9.76f});
    Game().player->SetPosition({1.47f, 0, -10.0f});
    Game().player->SetYaw(0);
    RunSeconds(0.5f);

    EXPECT_TRUE(Play([this] { return task->HasEnded(); }, 40));
    EXPECT_TRUE(task->IsCompleted());
}

} // namespace
