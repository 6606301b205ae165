/*
 * Follows prisoners through work at the factory machines: being given a machine, filling it,
 * leaving it, and having its products collected. The fixture starts from a save with the workshop
 * built and everybody idle in the yard, so each test begins from the same state. SendToWork
 * returns the machine a prisoner was given, and the tests then watch its state, its clothes and
 * the stock in the saved data. Machines and prisoners belong to the scene and must be looked up
 * again after a restart.
 */
#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/config/production/FactoryConfig.h"
#include "foundation/data/DataProvider.h"
#include "foundation/tracking/MovementTracker.h"
#include "platform/scene/Scene.h"
#include "player/combat/PlayerCombatController.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "tests/playtest/player/AutoPlayer.h"
#include "tests/world/WorldTest.h"
#include "ui/markers/PrisonerOffScreenTarget.h"
#include "world/doors/Door.h"
#include "world/population/PrisonersGenerator.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/WorkShopController.h"
#include "world/rooms/YardRoomController.h"
#include "world/workshop/FactoryController.h"
#include "world/workshop/FactoryMachine.h"

namespace {

class WorkshopTest : public WorldTest {
protected:
    /// With the workshop built and everybody in the yard.
    WorkshopTest() {
        StartGameAtLevel(2);
        const std::string yard = Game().prisonController->YardRoomController().RoomId();
        std::vector<PrisonerProgressData> everybody;
        for (const auto& prisoner : Game().prisonersGenerator->Prisoners())
            everybody.push_back({prisoner->ID(), yard, "idle"});
        // The places are written to the save and not to the live prisoners. They take effect
        // through the restart below, which loads everybody from there.
        Game().dataProvider->UpdateProgress(yard, everybody);
        RestartGame();
        Game().prisonController->WorkShopController().Door().Open();
    }

    // Looks the prisoner up on every call, so it stays valid across a restart, unlike a reference
    // kept from before. An index out of range throws.
    Prisoner& Inmate(int index) { return *Game().prisonersGenerator->Prisoners().at(index); }

    FactoryMachine& SendToWork(Prisoner& prisoner) {
        prisoner.SetToWork();
        // The call above does not say which machine was chosen, so it is found by its worker.
        for (FactoryMachine* machine : Game().factoryController->factories) {
            if (machine->Worker() == &prisoner) return *machine;
        }
        // A reference cannot stand for "none", so a prisoner without a machine ends the test here.
        throw std::logic_error("He was given no machine");
    }

    // Reads the stored count and not the machine, which lets the tests check what a restart would
    // find.
    int StockOf(const FactoryMachine& machine) { return Game().dataProvider->GetResourcesCountToFactory(machine.ID()); }
    bool RunUntilFull(FactoryMachine& machine) {
        return RunUntil([&] { return machine.State() == FactoryState::WaitingForPickup; }, 120);
    }
};

TEST_F(WorkshopTest, WorkerFillsHisMachineWhichIsStillFullAfterARestartAndPaysOnce) {
    FactoryMachine* machine = &SendToWork(Inmate(0));
    // The position is kept because the pointer dies with the scene, and the same machine is found
    // by it afterwards.
    const int index = IndexOf(Game().factoryController->factories, machine);
    ASSERT_TRUE(RunUntilFull(*machine));
    EXPECT_TRUE(machine->clothes->IsActive());
    const PrisonRoom* yard = &Game().prisonController->YardRoomController();
    // His work is over when the machine is full, and he has to walk back to the yard by himself.
    EXPECT_TRUE(RunUntil([&] { return Inmate(0).MovementTracker().CurrentRoom() == yard; }, 20));

    RestartGame();
    machine = Game().factoryController->factories[index];
    EXPECT_EQ(StockOf(*machine), machine->config->maxProductCount);
    Use(*machine);
    // With nothing left to collect there is no second command, so the same products cannot be paid
    // for twice.
    EXPECT_FALSE(Offers(*machine));
    EXPECT_EQ(machine->State(), FactoryState::Free);
    EXPECT_EQ(StockOf(*machine), 0);
    // Exactly one full load has been credited, neither more for the restart nor less.
    EXPECT_EQ(Game().dataProvider->GetResourceCount(machine->FactoryType()), machine->config->maxProductCount);
}

TEST_F(WorkshopTest, WorkerWhoIsCalledAwayGivesHisMachineAndItsClothesBack) {
    FactoryMachine& machine = SendToWork(Inmate(0));
    // Some stock shows that he is really at work and not still on his way, which is why his
    // clothes are gone from the machine.
    ASSERT_TRUE(RunUntil([&] { return StockOf(machine) > 0; }, 60));
    ASSERT_FALSE(machine.clothes->IsActive());

    // A new regular behaviour replaces the work. The machine must be free at once, with no frames
    // in between.
    Inmate(0).BehaviorController().SetRegularBehavior(PrisonerRegularAction::ChillingInContext);
    EXPECT_EQ(machine.State(), FactoryState::Free);
    EXPECT_TRUE(machine.clothes->IsActive());
}

TEST_F(WorkshopTest, FightOnTheWayBackLeavesTheNextWorkerAlone) {
    FactoryMachine& machine = SendToWork(Inmate(0));
    ASSERT_TRUE(RunUntilFull(machine));
    // Collecting the products frees the machine, so that it can be given to the next worker.
    Use(machine);
    // All the other machines are taken by a third prisoner, so the next one sent to work can only
    // get this one.
    for (FactoryMachine* other : Game().factoryController->factories) {
        if (other != &machine) other->SetWorker(Inmate(2));
    }
    ASSERT_EQ(&SendToWork(Inmate(1)), &machine);

    // The first worker no longer owns the machine. Breaking off his way back must not free it
    // under the second one, who then still has to fill it.
    Inmate(0).BehaviorController().StartCombatBehavior({Game().combatController.Get()});
    EXPECT_EQ(machine.Worker(), &Inmate(1));
    Inmate(0).BehaviorController().StopCombatBehavior();
    EXPECT_TRUE(RunUntilFull(machine));
}

TEST_F(WorkshopTest, OneDueForReleaseIsLetOutRatherThanSentToWork) {
    // Raises the score in his record to the maximum and saves it, so that the restarted game finds
    // him due for release from the beginning.
    Inmate(0).Data().rehabilitation = Game().dataProvider->MaxRehabilitationScore();
    Game().dataProvider->SaveData();
    RestartGame();
    // The restart has replaced the door that the fixture opened.
    Game().prisonController->WorkShopController().Door().Open();
    Prisoner& due = Inmate(0);
    ASSERT_TRUE(
        RunUntil([&] { return !due.Interactor().GetCommandsForInteractor(*Game().objectsInteractor).empty(); }, 30));
    // Whatever he offers, the player presses it, as one who does not yet know what each does.
    for (const auto& command : due.Interactor().GetCommandsForInteractor(*Game().objectsInteractor)) {
        if (command->type == CommandType::Work) command->onExecute();
    }
    // Time enough for a work order to have led him away, if it had been followed.
    RunSeconds(20);
    EXPECT_TRUE(due.Interactor().OffScreenTarget()->IsVisible()) << "nothing shows who is due to go";
    Playtest::AutoPlayer player;
    // The automatic player has to find and release him by what the game shows. Its description
    // tells where it got stuck if he is not out in time.
    EXPECT_TRUE(player.PlayUntil([&] { return Game().dataProvider->GetPrisonersReleased() == 1; }, 900))
        << player.Describe();
}

} // namespace
