/*
 * Checks how the needs system picks kinds, groups units, hands out tasks and closes needs. The
 * fixture is itself the room, the provider of rooms and the factory of tasks, so its fields decide
 * what the system sees. Units and tasks are fakes that move on only when a test completes a task
 * or frees a unit, and such a call may generate the next need before it returns. The lists of
 * tasks and of created kinds keep everything in order of creation, which is what most checks index
 * into.
 */
#include <gmock/gmock.h>

#include "needs/bindings/NeedObjects.h"
#include "needs/bindings/SingleNeedObject.h"
#include "needs/generation/NeedsGenerationConfig.h"
#include "needs/generation/NeedsSystem.h"
#include "platform/core/Make.h"
#include "tests/support/EngineTest.h"

namespace {

using enum NeedsTypes;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class FakeUnit final : public Object, public INeedSource {
public:
    int ID() const override { return 0; }
    std::optional<PrisonerNeed> CurrentNeed() const override { return need; }
    void SetCurrentNeed(std::optional<PrisonerNeed> value) override {
        // Setting the dropped kind leaves the unit without a need, as if it had turned it down at
        // once; any other value is kept.
        need = value == PrisonerNeed(dropped) ? std::nullopt : value;
    }
    const std::vector<NeedsTypes>& GetAvailableNeeds() const override { return available; }

    void BecomeFree() {
        // The need is cleared before the event, because a listener may hand over the next need
        // within the call, and clearing it afterwards would wipe that out.
        need.reset();
        OnAvailableNeedsChanged(*this, available);
    }

    std::vector<NeedsTypes> available;
    std::optional<PrisonerNeed> need;
    NeedsTypes dropped = None;
};

class FakeTask final : public Object, public ITask {
public:
    FakeTask(NeedSources units, NeedsTypes kind) : units(std::move(units)), kind(kind) {}

    NeedsTypes NeedType() const override { return kind; }
    bool CanAddUnit() const override { return true; }
    void AddUnit(INeedSource& unit) override { units.emplace_back(unit); }

    void RemoveUnit(INeedSource& unit) override {
        // A unit that is not on the task raises no event. The last one to leave cancels the task,
        // after its own removal was told.
        if (!RemoveFirst(units, &unit)) return;
        OnUnitRemoved(*this, unit);
        if (units.empty()) OnCancelled(*this);
    }

    void Complete() { OnCompleted(*this, units); }

    void FreeUnits() const {
        // Loops over a copy, as a freed unit may be given a task within the call. The cast holds
        // because the fixture puts only FakeUnits into the system.
        for (INeedSource* unit : NeedSources(units)) static_cast<FakeUnit*>(unit)->BecomeFree();
    }

    NeedSources units;
    NeedsTypes kind;
};

class NeedGenerationTest : public EngineTest, public IRoomObjectProvider, public IRoom, public ITaskFactory {
protected:
    NeedGenerationTest() {
        // An interval of 1000 keeps transits from falling due, so that only the tests which lower
        // it, or leave nothing else to do, see one.
        config.minTransitionInterval = config.maxTransitionInterval = 1000;
        config.transitionNeeds = {TransitFromCellToYard, TransitFromYardToCell};
        needs.config = &config;
        needs.OnNeedCreated += {this, [this](Need& need, const NeedSources&) { created.push_back(need.NeedType()); }};
    }

    // Only units added before Start take part, since Start passes the list on as it is then.
    void AddUnits(int count, const std::vector<NeedsTypes>& available) {
        while (count-- > 0) units.emplace_back(Make<FakeUnit>())->available = available;
    }

    void AddObjectFor(NeedsTypes kind) {
        objects.Register(Spawn<SingleNeedObject>([&](auto& object) { object.needsTypes = {kind}; }));
    }

    void Start() {
        needs.Init({units.begin(), units.end()}, *this, *this);
        needs.StartGeneration();
    }

    int BusyUnits() const {
        return std::ranges::count_if(units, [](const auto& unit) { return unit->need.has_value(); });
    }

    bool IsNeedObjectBusy(NeedsTypes type) const override { return objects.IsBusy(type); }
    void SetNeedObjectBusy(NeedsTypes type, bool isBusy) override { objects.SetBusy(type, isBusy); }
    IRoom* GetRoomForNeed(NeedsTypes) const override { return room; }
    IRoom* GetTargetTransitRoom(NeedsTypes kind) const override {
        // Only the kinds of transit lead to a room; for other kinds there is none.
        return Contains(config.transitionNeeds, kind) ? room : nullptr;
    }
    int UnitsInRoom() const override { return unitsInRoom; }
    std::vector<NeedsTypes> GetNeeds() const override { return {}; }

    std::shared_ptr<ITask> CreateTask(const NeedSources& taskUnits, NeedsTypes kind) override {
        // The tasks are kept after their end, so a test can still complete them, free their units
        // or compare their kinds.
        return tasks.emplace_back(Make<FakeTask>(taskUnits, kind));
    }

    NeedsGenerationConfig config;
    NeedsSystem& needs = Spawn<NeedsSystem>();
    NeedObjects objects;
    IRoom* room = this;
    int unitsInRoom = 10;
    std::vector<std::shared_ptr<FakeUnit>> units;
    std::vector<std::shared_ptr<FakeTask>> tasks;
    std::vector<NeedsTypes> created;
};

TEST_F(NeedGenerationTest, TheKindUsedLongestAgoComesNext) {
    config.maxNeedsCount = 1;
    AddUnits(1, {Book, Guitar, Shave});
    Start();
    for (int i = 0; i < 5; ++i) {
        // A copy of the pointer, since freeing the units adds the next task to the list, and a
        // reference into it could then dangle.
        const auto task = tasks.back();
        task->Complete();
        task->FreeUnits();
    }

    // One need from the start and one for each of the five rounds. The first three kinds may come
    // in any order, as none was used yet; from then on the order repeats.
    ASSERT_EQ(Count(created), 6);
    EXPECT_THAT(std::vector(created.begin(), created.begin() + 3), UnorderedElementsAre(Book, Guitar, Shave));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(created[i + 3], created[i]);
}

TEST_F(NeedGenerationTest, OpenNeedsAreCapped) {
    AddUnits(20, {Book});
    Start();
    // Twenty units could take more, but the default config stops at 6 open needs.
    EXPECT_EQ(Count(needs.ActiveNeeds()), 6);
}

TEST_F(NeedGenerationTest, OneUnitMoreThanTheBusyCapCanBeBusy) {
    config.maxNeedsCount = 100;
    config.groupedNeeds = {{Eat, 10}};
    AddUnits(10, {Eat});
    Start();

    // The group takes in all ten: eight are busy with the need and two wait for it.
    EXPECT_EQ(BusyUnits(), 8);
    EXPECT_EQ(needs.ActiveNeeds().at(0)->GetWaitingUnitsCount(), 2);
    EXPECT_FALSE(units[0]->need) << "units are handed over from the last to the first";
}

TEST_F(NeedGenerationTest, OnlyTheOldestTaskGeneratesAndItsOwnNeedIsStillOpenThen) {
    AddUnits(10, {Book, Guitar});
    AddObjectFor(Book);
    AddObjectFor(Guitar);
    Start();
    // Each kind has a single object, which its open need keeps busy, so two kinds give two needs
    // however many units are free.
    ASSERT_EQ(Count(created), 2);

    // The end of the newer task generates nothing, although its object is free again.
    tasks[1]->Complete();
    EXPECT_EQ(Count(created), 2);
    tasks[0]->Complete();
    // The new need is of the second kind: while the oldest task generates, its own need still
    // holds its object. Only afterwards is that object free, as the next line checks.
    EXPECT_THAT(created, ElementsAre(tasks[0]->kind, tasks[1]->kind, tasks[1]->kind));
    EXPECT_FALSE(IsNeedObjectBusy(tasks[0]->kind));
}

TEST_F(NeedGenerationTest, ABusyUnitIsWaitedForAndJoinsTheGroupsTask) {
    config.maxNeedsCount = 2;
    config.maxUnitsToNeeds = 1;
    config.groupedNeeds = {{Eat, 3}};
    unitsInRoom = 2;
    AddUnits(1, {Book});
    AddUnits(1, {});
    AddObjectFor(Book);
    Start();

    // The first unit is still busy with Book when the group for Eat is formed, so the task starts
    // with the second unit alone. Once freed, the first joins this task instead of getting a
    // third.
    units[0]->available = units[1]->available = {Eat};
    tasks[0]->Complete();
    ASSERT_THAT(created, ElementsAre(Book, Eat));
    EXPECT_EQ(Count(tasks.at(1)->units), 1);
    units[0]->BecomeFree();
    EXPECT_EQ(Count(tasks), 2);
    EXPECT_EQ(Count(tasks[1]->units), 2);
}

TEST_F(NeedGenerationTest, AGroupHasAUnitEvenWhenItsRoomIsEmptyOrMissing) {
    config.maxNeedsCount = 1;
    config.groupedNeeds = {{Eat, 3}};
    // With 0 in the room, and later with no room at all, the group still counts one unit: there is
    // a task after the start and another after the first ends.
    unitsInRoom = 0;
    AddUnits(1, {Eat});
    Start();
    ASSERT_EQ(Count(tasks), 1);

    room = nullptr;
    tasks[0]->Complete();
    tasks[0]->FreeUnits();
    EXPECT_EQ(Count(tasks), 2);
}

TEST_F(NeedGenerationTest, AGroupDoesNotWaitForThoseInTheRoomWhoHaveNoNeeds) {
    config.groupedNeeds = {{Film, 3}};
    unitsInRoom = 3;
    AddUnits(2, {Film});
    Start();
    // Three are in the room and the group is of three, but only two units can have the need. Both
    // are busy at once instead of waiting for a third.
    EXPECT_EQ(BusyUnits(), 2);
}

TEST_F(NeedGenerationTest, ATransitGivesEachWayOneTask) {
    config.minTransitionInterval = config.maxTransitionInterval = 0;
    config.minTransitionUnits = config.maxTransitionUnits = config.maxUnitsToNeeds = 1;
    AddUnits(2, {Book, TransitFromYardToCell});
    AddUnits(1, {Shave, TransitFromCellToYard});
    Start();

    // One need covers both directions and has a task for each. The two who go from the yard to the
    // cells share the second task, and the need stays open until both tasks have ended.
    EXPECT_THAT(created, ElementsAre(Transit));
    ASSERT_EQ(Count(tasks), 2);
    EXPECT_EQ(tasks[1]->kind, TransitFromYardToCell);
    EXPECT_EQ(Count(tasks[1]->units), 2);
    tasks[1]->Complete();
    EXPECT_EQ(Count(needs.ActiveNeeds()), 1);
    tasks[0]->Complete();
    EXPECT_TRUE(needs.ActiveNeeds().empty());
}

TEST_F(NeedGenerationTest, ADueTransitHoldsBackRegularNeedsUntilSomebodyCanGo) {
    config.minTransitionInterval = config.maxTransitionInterval = 2;
    AddUnits(10, {Book});
    Start();
    // After two regular needs a transit is due, and nobody can go. Generation stops there, below
    // the default cap of 6.
    EXPECT_THAT(created, ElementsAre(Book, Book));

    // The list is changed without an event, so the system finds out only when the completed task
    // makes it generate again.
    for (const auto& unit : units) unit->available.push_back(TransitFromYardToCell);
    tasks[0]->Complete();
    EXPECT_EQ(created.at(2), Transit);
}

TEST_F(NeedGenerationTest, ATransitComesEarlyWhenNothingElseCanArise) {
    AddUnits(4, {TransitFromCellToYard});
    Start();
    EXPECT_THAT(created, ElementsAre(Transit));
}

TEST_F(NeedGenerationTest, NobodyIsHandedANeedWhileHisGroupLeavesForRehabilitation) {
    config.maxUnitsToNeeds = 10;
    config.maxNeedsCount = 4;
    AddUnits(1, {Book});
    AddUnits(1, {Guitar});
    Start();
    ASSERT_EQ(Count(needs.ActiveNeeds()), 4) << "each is busy with one need and waited for by another";
    // As cellmates are freed by the end of a need that blocked their cell.
    for (const auto& need : needs.ActiveNeeds()) {
        // Frees the second unit in the middle of the removal, the moment at which it could wrongly
        // be handed a new need.
        if (need->IsWaitingForUnit(*units[0])) need->OnNeedCompleted += {this, [this] { units[1]->BecomeFree(); }};
    }

    needs.RemoveUnits({units[0], units[1]});
    // Only the two tasks from the start exist: the freed unit was given none on its way out.
    EXPECT_EQ(Count(tasks), 2);
    EXPECT_TRUE(needs.ActiveNeeds().empty());
}

TEST_F(NeedGenerationTest, AFailedTaskEndsItsNeedAndLeavesTheKindTheOldest) {
    config.maxNeedsCount = 1;
    AddUnits(1, {Book, Guitar});
    AddObjectFor(Book);
    AddObjectFor(Guitar);
    Start();
    tasks[0]->Complete();
    tasks[0]->FreeUnits();

    const auto failed = tasks.at(1);
    // Raised by hand with the unit still on the task, so the need ends by the failure and not
    // because its units left.
    failed->OnCancelled(*failed);
    EXPECT_TRUE(needs.ActiveNeeds().empty());
    failed->FreeUnits();
    // A failed kind does not count as used. The other kind was completed, so the failed one is
    // still the oldest and comes again.
    EXPECT_EQ(tasks.at(2)->kind, failed->kind);
}

TEST_F(NeedGenerationTest, AUnitThatDropsItsNeedGetsNoTaskAndStaysFree) {
    AddUnits(1, {Game});
    units[0]->dropped = Game;
    Start();
    EXPECT_TRUE(tasks.empty());
    EXPECT_TRUE(needs.ActiveNeeds().empty());
    // The unit still counts as a candidate: turning a need down must not leave it marked as busy.
    EXPECT_EQ(Count(needs.GetCandidateUnitsForNeed(Game, 1)), 1);
}

TEST_F(NeedGenerationTest, ATaskThatEndsAsItStartsEndsItsNeed) {
    AddUnits(1, {Book});
    // Completes the task while its creation is still being told. The available kinds are cleared
    // first, so that this end cannot bring a second need and hide what became of the first.
    needs.OnTaskCreated += {this, [this] { units[0]->available.clear(), tasks.back()->Complete(); }};
    Start();
    EXPECT_THAT(created, ElementsAre(Book));
    EXPECT_TRUE(needs.ActiveNeeds().empty());
}

TEST_F(NeedGenerationTest, UnitsLeaveTheirTasksForRehabilitationAndComeBackFree) {
    config.maxNeedsCount = 1;
    AddUnits(1, {Book});
    Start();

    needs.RemoveUnits({units[0]});
    EXPECT_FALSE(units[0]->need);
    EXPECT_TRUE(needs.ActiveNeeds().empty());
    needs.AddUnitsFromRehabilitation({units[0]});
    // The returned unit is free and gets a task at once, the second after the one it left.
    EXPECT_EQ(Count(tasks), 2);

    units[0]->OnSuspendedFromNeeds(*units[0]);
    EXPECT_TRUE(needs.ActiveNeeds().empty());
    EXPECT_EQ(Count(tasks), 2) << "a suspended unit is busy until it reports its needs";
}

} // namespace
