/*
 * Plays each listed need to its end, once undisturbed, once with a fight and once with a
 * rehabilitation on the way, and checks that life goes on afterwards. The parameter pairs a need
 * with a disturbance, and NameOf turns the pair into the name of the test.
 */
#include <array>
#include <string>

#include "needs/contracts/NeedsTypes.h"
#include "platform/core/NamedEnum.h"
#include "platform/core/Time.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "tests/tasks/NeedScene.h"

namespace {

using enum NeedsTypes;

enum class Disturbance { None, Fight, Rehabilitation };

class EveryNeedTest : public NeedScene, public testing::WithParamInterface<std::tuple<NeedsTypes, Disturbance>> {};

TEST_P(EveryNeedTest, EndsAndGivesEverythingBack) {
    const auto [need, disturbance] = GetParam();
    StartWith(need);

    if (disturbance != Disturbance::None) {
        // The disturbance comes when the first step is over or the player holds something, and
        // after 5 s at the latest, so a slow first step does not hold it up.
        const double latest = Time::Now() + 5;
        ASSERT_TRUE(Play([&] {
            return task->CurrentStepIndex() > 0 || Game().objectsInteractor->PickedObject() || Time::Now() > latest;
        }));
        if (disturbance == Disturbance::Rehabilitation) {
            StartRehabilitation();
        } else {
            ASSERT_TRUE(player->PickFightWith(Subject())) << player->Describe();
        }
    }

    ASSERT_TRUE(PlayToTheEndOfTheTask());
    // A disturbed task may end by failing, but an undisturbed one has to be completed.
    EXPECT_TRUE(task->IsCompleted() || disturbance != Disturbance::None);
    ExpectLifeToGoOn();
}

std::string NameOf(const testing::TestParamInfo<EveryNeedTest::ParamType>& info) {
    // In the order of Disturbance, whose value is the index: Shave with Fight gives
    // "ShaveWithAFight".
    constexpr std::array endings{"", "WithAFight", "WithARehabilitation"};
    return EnumName(std::get<0>(info.param)) + endings[static_cast<int>(std::get<1>(info.param))];
}

// The 25 needs and 3 disturbances make 75 tests.
INSTANTIATE_TEST_SUITE_P(
    Played, EveryNeedTest,
    testing::Combine(testing::Values(CleanUp, NeedsTypes::Clothes, Toilet, ToiletPee, Rest, Shave, Shower,
                                     NeedsTypes::Game, Film, TransitFromCellToYard, TransitFromYardToCell,
                                     TransitFormKitchenToYard, StomachHealUp, HeadHealUp, NeedsTypes::Book,
                                     NeedsTypes::Guitar, Barbells, NeedsTypes::PunchingBag, Bars, BasketBall, Darts,
                                     CallOnPhone, WantSendParcel, WaitingParcel, Eat),
                     testing::Values(Disturbance::None, Disturbance::Fight, Disturbance::Rehabilitation)),
    NameOf);

} // namespace
