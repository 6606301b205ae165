/*
 * Sets up a saved, fully built prison in which one chosen need yields the first need task, then
 * lets an automatic player serve it and checks what is left behind. The setup runs the game twice:
 * the first run writes the save, and the second loads it with need generation held at zero until
 * the prisoners are prepared. Control over when needs arise goes through the shared generation
 * config, which is changed while the game runs. The closing checks wait for a second need task,
 * stop generation, wait for quiet and then count free places by using them up, so they belong at
 * the end of a test.
 */
#include "tests/tasks/NeedScene.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "characters/behavior/IPrisonerState.h"
#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/behavior/PrisonerRegularAction.h"
#include "characters/combat/PrisonerCombatController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/yard/PrisonerChillingState.h"
#include "foundation/config/Configs.h"
#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/records/PrisonProgressData.h"
#include "needs/generation/NeedsGenerationConfig.h"
#include "needs/generation/NeedsSystem.h"
#include "needs/rehabilitation/IRehabilitationSource.h"
#include "needs/rehabilitation/game/RehabilitationObject.h"
#include "platform/core/Lists.h"
#include "platform/core/Make.h"
#include "platform/core/NamedEnum.h"
#include "platform/navigation/NavAgent.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/Scene.h"
#include "tasks/controller/TasksController.h"
#include "tasks/model/PrisonTask.h"
#include "tasks/model/PrisonersTask.h"
#include "world/cells/Cell.h"
#include "world/cells/CellNeedsBlocker.h"
#include "world/doors/Door.h"
#include "world/doors/Locker.h"
#include "world/facilities/BarbellsCourt.h"
#include "world/facilities/HorizontalBarCourt.h"
#include "world/facilities/PunchingBagsCourt.h"
#include "world/facilities/Telephones.h"
#include "world/furniture/ShowerCabin.h"
#include "world/kitchen/KitchenWindow.h"
#include "world/kitchen/KitchenWindowsController.h"
#include "world/kitchen/Table.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/places/QueueController.h"
#include "world/population/PrisonersGenerator.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/MediaRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/PrisonRoom.h"
#include "world/rooms/PrisonerRoom.h"
#include "world/rooms/RegistryRoomController.h"
#include "world/rooms/ShowerRoomController.h"
#include "world/rooms/YardRoomController.h"
#include "world/wardrobe/WardrobeObject.h"

namespace {

// Config is handed out as const, and the cast lets the scene change the object the game itself
// reads. A change made through this reference therefore lasts until it is written back.
NeedsGenerationConfig& Generation() {
    return const_cast<NeedsGenerationConfig&>(Configs::Get<NeedsGenerationConfig>());
}

/// For the kitchen, into which nobody is ever restored.
void MoveEverybodyTo(const PrisonerRoom& room) {
    for (Prisoner* prisoner : Scene::FindAll<Prisoner>()) {
        prisoner->Agent().SetEnabled(false);
        prisoner->Node().SetPosition(room.idleStateContext->GetRandomPointForSpawn().Position());
        // The context is set before the chilling behaviour is asked for, so that behaviour starts
        // with the new room already in place.
        prisoner->SetIdleStateContext(room.idleStateContext);
        prisoner->BehaviorController().SetRegularBehavior(PrisonerRegularAction::ChillingInContext);
    }
}

/// Takes every place that is still free.
template <class Owner, class Place>
int TakeAll(Owner& owner, Place* (Owner::*take)()) {
    // Counts by calling the getter until it returns null, so it ends only if each call marks its
    // place as taken. Nothing is handed back afterwards. With four seats of which one is still
    // held, the result is 3 and the comparison with the full count fails.
    int count = 0;
    while ((owner.*take)()) ++count;
    return count;
}

} // namespace

void NeedScene::StartWith(NeedsTypes need) {
    SaveFinishedPrison(need);
    RestartEngine();
    NeedsGenerationConfig& generation = Generation();
    // A copy, not a reference: it keeps the configured values while the limit and the transition
    // intervals are overridden for the start of the game.
    const NeedsGenerationConfig shipped = generation;
    generation.maxNeedsCount = 0;
    if (Contains(generation.transitionNeeds, need))
        generation.minTransitionInterval = generation.maxTransitionInterval = 0;
    StartGame();
    player.emplace(Playtest::PlayOptions{.runsErrands = false, .frameSeconds = 1.0f / 30});
    if (need == NeedsTypes::TransitFormKitchenToYard) MoveEverybodyTo(Prison().KitchenRoomController());
    // Their trackers have to find the room first.
    RunSeconds(0.5f);

    // Subscribed before the limit is raised, so the scene's own task is counted as the first.
    Game().needsSystem->OnTaskCreated += {this, [this] { ++_needTasksBegun; }};
    const auto& prisoners = Game().prisonersGenerator->Prisoners();
    for (Cell* cell : Prison().AllCells()) cell->NeedsBlocker().cellBasedNeeds.clear();
    // With the limit still at zero this only narrows what each prisoner may want; no need can
    // arise yet.
    for (const Ref<Prisoner>& prisoner : prisoners) prisoner->SetAvailableNeeds(std::vector{need});
    generation = shipped;
    generation.maxNeedsCount = 1;
    // The same list is set again now that one need is allowed. No frame runs between this call and
    // the lookup below, so the task has to exist as soon as it returns.
    prisoners.front()->SetAvailableNeeds(std::vector{need});

    task = std::dynamic_pointer_cast<PrisonersTask>(Share(Game().TaskController().HeadTask()));
    // The cast gives null both when there is no head task and when it is of another type, so
    // either case ends here, as does a task of the wrong kind.
    if (!task || Playtest::KindOf(*task) != EnumName(need)) throw std::logic_error("No task for " + EnumName(need));
    _subject = task->GetPrisoners().front();
    for (const Ref<Prisoner>& prisoner : prisoners) {
        // Prisoners without a need get their room's usual choice back, so that later needs can
        // differ from the one under test.
        if (!prisoner->CurrentNeed()) prisoner->SetAvailableNeeds(prisoner->GetCurrentRoomAvailableNeeds());
    }
}

bool NeedScene::Play(const std::function<bool()>& until, float gameSeconds) {
    // When the time runs out, the player's account goes to the error stream, since the caller only
    // learns false.
    if (player->PlayUntil(until, gameSeconds)) return true;
    std::cerr << player->Describe();
    return false;
}

bool NeedScene::PlayToTheEndOfTheTask() {
    return Play([this] { return task->HasEnded(); });
}

void NeedScene::InterruptWithFight() {
    const auto& prisoners = Game().prisonersGenerator->Prisoners();
    // Picks somebody other than the subject: index 1 if the subject is first in the list,
    // otherwise index 0. At least two prisoners are needed.
    const Prisoner& other = *prisoners[prisoners.front() == _subject ? 1 : 0];
    _subject->BehaviorController().StartCombatBehavior({&other.CombatController()});
    _subject->BehaviorController().StopCombatBehavior();
}

void NeedScene::StartRehabilitation() {
    Game().AddRehabTicket();
    // Looks through all active tasks and not just the head one, since the rehabilitation may be
    // queued behind another.
    const auto isDue = [this] {
        return std::ranges::any_of(Game().TaskController().ActiveTasks(), [](const auto& active) {
            return active->TaskCategory() == TaskCategory::Rehabilitation;
        });
    };
    // A failed assertion returns from this method only; the calling test carries on unless it
    // checks for a fatal failure.
    ASSERT_TRUE(RunUntil(isDue));
    for (IRehabilitationObject* object : Game().rehabilitationObjects) {
        Door& door = dynamic_cast<Rehabilitation::RehabilitationObject&>(*object).Door();
        if (door.Locker().KeepOpen()) door.Open();
    }
    RunSeconds(1.5f);
}

void NeedScene::ExpectLifeToGoOn() {
    // The task from StartWith brings the count to 1, so a value of 2 or more proves that another
    // need arose after it.
    ASSERT_TRUE(Play([this] { return _needTasksBegun > 1 && Game().TaskController().HeadTask(); }, 240));
    // Without this, new needs would keep arising and the prison might never be quiet.
    Generation().maxNeedsCount = 0;
    ASSERT_TRUE(Play([this] { return IsQuiet(); }, 300));
    ExpectEverythingGivenBack();
}

void NeedScene::SaveFinishedPrison(NeedsTypes need) {
    StartGame();
    DataProvider& data = *Game().dataProvider;
    const PrisonRoom* room = &Prison().YardRoomController();
    // Everyone is saved in the yard unless the cell room lists the need, so that the prisoners
    // start where it can arise.
    if (Contains(Prison().CellRoomController().GetNeeds(), need)) room = &Prison().CellRoomController();
    std::vector<PrisonerProgressData> progress;
    for (const Ref<Prisoner>& prisoner : Game().prisonersGenerator->Prisoners())
        progress.push_back({prisoner->ID(), room->RoomId(), "idle"});
    data.UpdateProgress(room->RoomId(), progress);
    for (const BuildingConfig* building : data.CurrentPrisonData().AllBuildings()) data.SetBuildingBuilt(*building);
    data.SaveData();
}

bool NeedScene::IsQuiet() const {
    const auto isIdle = [](const Ref<Prisoner>& prisoner) {
        const IPrisonerState* state = prisoner->BehaviorController().GetCurrentState();
        // The cast fails for a null or different state, and the chain stops there before IsBusy is
        // called.
        return !prisoner->CurrentNeed() && dynamic_cast<const PrisonerChillingState*>(state) && !state->IsBusy();
    };
    return !Game().TaskController().HeadTask() && std::ranges::all_of(Game().prisonersGenerator->Prisoners(), isIdle);
}

// Uses EXPECT throughout, so one place still held does not hide the others. The TakeAll calls
// occupy what they count, which leaves the scene unfit for further play.
void NeedScene::ExpectEverythingGivenBack() {
    const PrisonController& prison = Prison();
    EXPECT_TRUE(Game().needsSystem->ActiveNeeds().empty());
    for (const Ref<Prisoner>& prisoner : Game().prisonersGenerator->Prisoners()) {
        EXPECT_EQ(prisoner->Interactor().CurrentObject(), nullptr);
        EXPECT_TRUE(prisoner->CombatController().IsActive());
        EXPECT_FALSE(prisoner->Cell().cellDoor->Locker().KeepOpen());
    }
    for (const QueueController* queue : Scene::FindAll<QueueController>()) EXPECT_EQ(queue->PrisonersInQueue(), 0);
    for (const KitchenWindow* window : Scene::FindAll<KitchenWindow>()) EXPECT_FALSE(window->IsBusy());
    for (const Table* table : Scene::FindAll<Table>()) EXPECT_EQ(table->GetFreeSeatsCount(), Count(table->seats));
    for (PrisonersCollectionArea* area : Scene::FindAll<PrisonersCollectionArea>()) {
        EXPECT_EQ(TakeAll(*area, &PrisonersCollectionArea::GetFreeWaitingPointTransform), Count(area->waitingPoints));
    }
    EXPECT_FALSE(prison.CellRoomController().WardrobeObject().IsBusy());

    ShowerRoomController& showers = prison.ShowerRoomController();
    EXPECT_EQ(TakeAll(showers, &ShowerRoomController::GetFreeShowerCabin), Count(showers.showerCabins));
    for (const ShowerCabin* cabin : showers.showerCabins) {
        EXPECT_EQ(cabin->Node().FindInChildren<ParticleEmitter>(), nullptr) << "An empty shower still runs or foams";
    }
    EXPECT_EQ(TakeAll(showers, &ShowerRoomController::GetFreeWashbasin), Count(showers.washbasins));
    EXPECT_EQ(TakeAll(prison.MediaRoomController(), &MediaRoomController::GetFreeSeat),
              Count(prison.MediaRoomController().seats));
    EXPECT_EQ(TakeAll(*prison.Telephones(), &Telephones::GetTelephoneTransform), Count(prison.Telephones()->phones));
    EXPECT_EQ(TakeAll(*prison.BarbellsCourt(), &BarbellsCourt::GetFreeBarbell),
              Count(prison.BarbellsCourt()->barbells));
    EXPECT_EQ(TakeAll(*prison.PunchingBagsCourt(), &PunchingBagsCourt::GetBag),
              Count(prison.PunchingBagsCourt()->bags));
    HorizontalBarCourt& bars = *prison.HorizontalBarCourt();
    // One getter serves both lists, so the total is their sum: 2 bars and 3 horizontal bars must
    // yield 5.
    EXPECT_EQ(TakeAll(bars, &HorizontalBarCourt::GetBar), Count(bars.bars) + Count(bars.horizontalBars));
}
