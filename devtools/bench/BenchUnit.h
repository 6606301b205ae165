/// The bench's prisoner: a coloured square with an id and the rehabilitation points that it still lacks.
#pragma once

#include <array>

#include "devtools/bench/BenchRoom.h"
#include "needs/contracts/IAcceptable.h"
#include "needs/contracts/ICombatUnit.h"
#include "needs/contracts/INeedSource.h"
#include "needs/contracts/IRehabilitationUnit.h"
#include "platform/math/Color.h"

// Puts one coloured square before the need, acceptance, rehabilitation and fight flows, each of
// which sees it through an interface of its own. `Init` takes its id, room and surroundings, after
// which the flows' calls move it between the values of `UnitState`. It reports back by its getters
// and by two events: `ObjectsSpawner` passes the first on and removes the unit at the second.
class FightUnitHandler;
class Image;

namespace Prototypes::Needs::Scripts {

// `stateColors` holds eight entries in this order, one for each state, so a state that is added or
// moved here needs the array's size and the colours set for it changed too.
NAMED_ENUM(UnitState, Idle, Transition, InNeed, Busy, Accepting, Rehabilitation, Release, Fight);

/// What every unit is told of the bench.
struct UnitSurroundings {
    // These three are raw pointers and not owned. They stay null until the initializer hands a
    // filled struct to the spawner's `Init`.
    FightUnitHandler* fightUnitHandler = nullptr;
    Room* yardRoom = nullptr;
    Room* registryRoom = nullptr;
};

class Unit final : public Component,
                   public INeedSource,
                   public IAcceptable,
                   public IRehabilitationUnit,
                   public ICombatUnit {
public:
    // A unit with 7 points lacks 3. At 10 or more `IsRehabilitated` holds, and the initializer
    // leaves such a start unit out of the list for the need system.
    static constexpr int MaxRehabilitationPoints = 10;

    Required<Image> stateIndicator{"stateIndicator"};
    Required<Label> indexLabel{"indexLabel"};
    Required<Label> rehabPointsLabel{"rehabPointsLabel"};
    /// By `UnitState`.
    std::array<Color, 8> stateColors;
    float minBusyDuration = 2;
    float maxBusyDuration = 5;

    Event<Unit&> OnReleaseStarted;
    // The spawner answers by destroying the unit's node, so the code that raises this must not
    // count on the node afterwards.
    Event<Unit&> OnReadyForRemoval;

    void Init(int id, Room& room, UnitSurroundings surroundings, bool addRandomRehabPoints);
    /// For a start unit, which counts as accepted.
    void Activate();
    UnitState State() const { return _state; }
    // `_room` is null until the unit has been given one, so call this only after that; `Location`
    // hands out the null instead.
    Room& CurrentRoom() const { return *_room; }
    void ChangeRoom(Room& room);

    int ID() const override { return _id; }
    std::optional<PrisonerNeed> CurrentNeed() const override { return _currentNeed; }
    void SetCurrentNeed(std::optional<PrisonerNeed> need) override;
    const std::vector<NeedsTypes>& GetAvailableNeeds() const override { return _availableNeeds; }
    void OnNeedStarted() override;
    void OnNeedCompleted() override;
    void OnTransitChosen(IRoom& targetRoom) override;

    bool IsAccepted() const override { return _isAccepted; }
    void SetAsWaitingForAccept() override { SetState(UnitState::Accepting); }
    void SetAsAccepted(IRoom* targetRoom) override;

    int RehabilitationPoints() const override { return _rehabilitationPoints; }
    bool IsRehabilitated() const { return _rehabilitationPoints >= MaxRehabilitationPoints; }
    void AddRehabilitationPoints(int points);
    void SetInRehabilitation(const RehabilitationObject& object);
    void CompleteRehabilitation() { SpendAWhile(UnitState::Transition); }
    void SetAsWaitingForRelease();
    void CompleteRelease();

    IFightLocation* Location() const override { return _room; }
    void SetInFight();
    void CompleteFight();

private:
    void EachFrame(float deltaTime) override;
    void SetState(UnitState state);
    /// A unit in a fight takes the state when the fight ends.
    void SetStateAfterFight(UnitState state);
    void SpendAWhile(UnitState state);
    void DrawTimer();
    void RefreshFightAvailability();
    void MoveInto(SceneObject& container) { Node().SetParent(&container, KeepPose::Local); }

    int _id = 0;
    int _rehabilitationPoints = 0;
    Room* _room = nullptr;
    UnitSurroundings _surroundings;
    std::optional<PrisonerNeed> _currentNeed;
    std::vector<NeedsTypes> _availableNeeds;
    UnitState _state = UnitState::Idle;
    UnitState _restoreAfterFightState = UnitState::Idle;
    float _timer = 0;
    bool _isAccepted = false;
    bool _isWaitingForRemoval = false;
    bool _canFight = false;
};

} // namespace Prototypes::Needs::Scripts
