/// The root of one prisoner: who he is, where he lives, what he needs, and the parts of his body.
#pragma once

#include <memory>

#include "characters/behavior/IPrisonerState.h"
#include "needs/contracts/IAcceptable.h"
#include "needs/contracts/ICombatUnit.h"
#include "needs/contracts/INeedSource.h"
#include "needs/contracts/IRehabilitationUnit.h"
#include "platform/scene/Component.h"
#include "platform/text/LocalizedString.h"

class CapsuleCollider;
class Cell;
class CellEntranceTracker;
class DataProvider;
class DialogueController;
class EyesController;
class FactoryController;
class IdleState;
class IRehabilitationSource;
class MediaRoomController;
class MovementTracker;
class MovingState;
class NavAgent;
class PickableObject;
class PrisonerAnimatorController;
class PrisonerAudioSource;
class PrisonerBehaviorController;
class PrisonerBehaviorsFactory;
class PrisonerCombatController;
class PrisonerContainers;
class PrisonerEffects;
class PrisonerIdleStateContext;
class PrisonerInteractor;
class PrisonerSkinChanger;
class PrisonerSuitComponent;
class WaitingState;
class WishCompletedState;
struct PrisonerConfig;
struct WishConfig;
enum class PrisonerAnimatorTrigger;

namespace GameDatas {
struct PrisonerData;
}

// One object seen through several interfaces: needs, acceptance, rehabilitation and combat each
// know him by their own face. `UnitsOf` and `PrisonersAmong` below convert lists between those
// faces and the prisoner himself.
class Prisoner final : public Component,
                       public INeedSource,
                       public IAcceptable,
                       public IRehabilitationUnit,
                       public ICombatUnit {
public:
    Required<NavAgent> agent{"agent"};
    Required<PrisonerSkinChanger> skinChanger{"skinChanger"};
    Required<PrisonerSuitComponent> suitComponent{"suitComponent"};
    Required<PrisonerContainers> containers{"containers"};
    Required<PrisonerAnimatorController> animatorController{"animatorController"};
    Required<PrisonerEffects> effects{"effects"};
    Required<PrisonerInteractor> interactor{"interactor"};
    Required<PrisonerBehaviorController> behaviorController{"behaviorController"};
    Required<PrisonerCombatController> combatController{"combatController"};
    // Written with `::` because the accessor of the same name hides the class inside this one; the
    // same goes for the other types written so.
    Required<::MovementTracker> movementTracker{"movementTracker"};
    Required<::CellEntranceTracker> cellEntranceTracker{"cellEntranceTracker"};
    Required<PrisonerAudioSource> audioSource{"audioSource"};
    Required<CapsuleCollider> capsuleCollider{"capsuleCollider"};
    Required<::EyesController> eyesController{"eyesController"};
    /// Where the player's view turns to when he taps the prisoner.
    Required<SceneObject> lookAtTarget{"lookAtTarget"};
    // Not set by `Init`; it must be assigned before `WishConfig()` is called, which dereferences
    // it.
    const ::WishConfig* wishConfig = nullptr;

    /// Once, after he has been placed. `data` is the data provider's own record.
    void Init(const PrisonerConfig& config, DataProvider& dataProvider, std::shared_ptr<GameDatas::PrisonerData> data,
              ::Cell& cell, int indexInCell, PrisonerIdleStateContext* idleStateContext,
              PrisonerBehaviorsFactory& behaviorsFactory, DialogueController& dialogueController,
              FactoryController& factoryController, IRehabilitationSource& rehabilitationController,
              SceneObject& camera);
    /// Before he is destroyed.
    void Cleanup();

    // These accessors return references and so count on the parts being assigned.
    NavAgent& Agent() const { return *agent; }
    PrisonerSkinChanger& SkinChanger() const { return *skinChanger; }
    PrisonerSuitComponent& SuitComponent() const { return *suitComponent; }
    PrisonerContainers& Containers() const { return *containers; }
    PrisonerAnimatorController& AnimatorController() const { return *animatorController; }
    PrisonerEffects& Effects() const { return *effects; }
    PrisonerInteractor& Interactor() const { return *interactor; }
    PrisonerBehaviorController& BehaviorController() const { return *behaviorController; }
    PrisonerCombatController& CombatController() const { return *combatController; }
    ::MovementTracker& MovementTracker() const { return *movementTracker; }
    ::CellEntranceTracker& CellEntranceTracker() const { return *cellEntranceTracker; }
    PrisonerAudioSource& AudioSource() const { return *audioSource; }
    ::EyesController& EyesController() const { return *eyesController; }
    SceneObject& LookAtTarget() const { return *lookAtTarget; }
    const ::WishConfig& WishConfig() const { return *wishConfig; }

    // A copy of the record's id, 0 until `Init`.
    int ID() const override { return _id; }
    // The shared record itself, so a change made through it is seen by the data provider too.
    // Valid only after `Init`, like the name, the configuration and the cell.
    GameDatas::PrisonerData& Data() const { return *_data; }
    LocalizedString Name() const;
    std::string LogName() const override { return Name().Resolve(); }
    const PrisonerConfig& Config() const { return *_config; }
    ::Cell& Cell() const { return *_cell; }
    /// 0 for the cell's first bed, 1 for the second.
    int IndexInCell() const { return _indexInCell; }
    int RehabilitationPoints() const override;

    PrisonerIdleStateContext* IdleStateContext() const { return _idleStateContext; }
    // Moves him from the old context to the new one; null only takes him out.
    void SetIdleStateContext(PrisonerIdleStateContext* context);
    // The idle context under its other face, so it changes with it.
    IFightLocation* Location() const override;

    // Only stores the room; a seat is reserved when a `Game` or `Film` need starts.
    void SetMediaRoom(MediaRoomController* mediaRoom);
    SceneObject* ReservedMediaSeat() const { return _reservedMediaSeat; }
    // Changes the member alone: the media room is not told, and the old seat is not given back.
    void SetReservedMediaSeat(SceneObject* seat) { _reservedMediaSeat = seat; }

    // None means that he is free for a new need.
    std::optional<PrisonerNeed> CurrentNeed() const override { return _currentNeed; }
    /// Starts the behaviour that serves the need. `Game` and `Film` are dropped when no seat is free.
    void SetCurrentNeed(std::optional<PrisonerNeed> need) override;
    // What he may be given next. It is kept up to date while he serves a need, but changes in the
    // cell are not reported then.
    const std::vector<NeedsTypes>& GetAvailableNeeds() const override { return _availableNeeds; }
    /// A list, even an empty one, reports him free; none empties the list silently.
    void SetAvailableNeeds(const std::optional<std::vector<NeedsTypes>>& needs);
    // What the room he stands in offers, independent of the list above.
    std::vector<NeedsTypes> GetCurrentRoomAvailableNeeds() const;

    // Read from the shared record, so it holds as soon as `SetAsAccepted` has written it there.
    bool IsAccepted() const override;
    void SetAsWaitingForAccept() override;
    // `targetRoom` is not used; the interface asks for it.
    void SetAsAccepted(IRoom* targetRoom) override;
    /// May come before `Init`. From then on until he is let out every other need that he is given is dropped.
    void SetAsWaitingForRelease();
    /// He has been told that he may go, which the state he is in may have to show.
    Event<> OnWaitingForRelease;
    // Announces that he is taken from his needs, then starts the work behaviour.
    void SetToWork();
    // Does nothing when the data provider no longer has his record.
    void SaveSuit();
    void SetColliderAsTrigger(bool isTrigger);

    std::shared_ptr<IdleState> CreateIdleState(bool isBusy, StateType location);
    // `onArrived` is handed to the state, together with the triggers for walking and for standing.
    std::shared_ptr<MovingState> CreateMovingState(Vec3 target, Callback<> onArrived,
                                                   PrisonerAnimatorTrigger movingTrigger,
                                                   PrisonerAnimatorTrigger idleTrigger);
    std::shared_ptr<WaitingState> CreateWaitState(float delay, Callback<> onComplete);
    // `received` may be any object he was given; it is passed on to the state as a plain pointer.
    std::shared_ptr<WishCompletedState> CreateWishCompleted(SceneObject& lookingTarget, Callback<> onCompleted,
                                                            PickableObject* received);

private:
    // Picks the behaviour for a need already stored in `_currentNeed`, and clears that again when
    // no seat is free.
    void StartServing(NeedsTypes need);
    // True also when there is no media room, in which case no seat is reserved.
    bool TryReserveMediaSeat();
    // Called by the cell's needs blocker, from `Init` until `Cleanup`.
    void RefreshCellBasedNeeds();

    int _id = 0;
    // Shared with the data provider, which is why accepting him only has to write here and then
    // give notice.
    std::shared_ptr<GameDatas::PrisonerData> _data;
    const PrisonerConfig* _config = nullptr;
    DataProvider* _dataProvider = nullptr;
    Ref<::Cell> _cell;
    int _indexInCell = 0;
    // Null while he belongs to no context. Change it only through `SetIdleStateContext`, which
    // keeps the contexts' own lists right.
    PrisonerIdleStateContext* _idleStateContext = nullptr;
    MediaRoomController* _mediaRoom = nullptr;
    std::optional<PrisonerNeed> _currentNeed;
    // Set while a seat is held for him; cleared with his need.
    Ref<SceneObject> _reservedMediaSeat;
    // Holds no need twice through the cell, since those needs are added only when missing.
    std::vector<NeedsTypes> _availableNeeds;
    // True when the last list given to him named at least one cell based need; only then does he
    // follow changes in the cell.
    bool _useCellBasedNeeds = false;
};

/// The prisoners among units seen through one of their faces, in order.
template <class Face>
std::vector<Ref<Prisoner>> PrisonersAmong(const std::vector<Ref<Face>>& units) {
    std::vector<Ref<Prisoner>> prisoners;
    for (const Ref<Face>& unit : units) {
        // The cast finds the whole prisoner behind the face. An empty reference or a unit of
        // another kind gives null and is left out.
        if (auto* prisoner = dynamic_cast<Prisoner*>(unit.Get())) prisoners.emplace_back(prisoner);
    }
    return prisoners;
}

/// `UnitsOf<INeedSource>(prisoners)`.
template <class Face>
std::vector<Ref<Face>> UnitsOf(const std::vector<Ref<Prisoner>>& prisoners) {
    // Each reference is converted to the face, so `Face` has to be one of the prisoner's bases.
    // Order and number stay the same.
    return {prisoners.begin(), prisoners.end()};
}
