/// Owns the live prisoners: the start population or the saved one, arrivals and releases.
#pragma once

#include "characters/behavior/PrisonerBehaviorController.h"
#include "foundation/patterns/Observator.h"
#include "needs/rehabilitation/IRehabilitationUnitProvider.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Required.h"
#include "platform/scene/Template.h"
#include "platform/text/LocalizedString.h"
#include "player/combat/IPlayerCombatControllerEnemyObserver.h"

class Cell;
class DataProvider;
class DialogueController;
class FactoryController;
class PlayerCombatController;
class PrisonController;
class Prisoner;
class PrisonerBehaviorsFactory;
class PrisonerRoom;
class PrisonersGenerator;
class RehabilitationController;
struct AcceptingPrisonerData;
struct CellData;
struct PrisonerConfig;
struct PrisonerNamesConfig;
struct PrisonerSkin;

enum class StateType;
namespace GameDatas {
struct PrisonerData;
}

class IPrisonersGeneratorObserver {
public:
    virtual ~IPrisonersGeneratorObserver() = default;
    virtual void PrisonersGeneratorAddedNewPrisoner(PrisonersGenerator& /*generator*/, Prisoner& /*prisoner*/) {}
    virtual void PrisonersGeneratorReleasedPrisoner(PrisonersGenerator& /*generator*/, Prisoner& /*prisoner*/) {}
};

class PrisonersGenerator final : public Component,
                                 public Observable<IPrisonersGeneratorObserver>,
                                 public IPlayerCombatControllerEnemyObserver,
                                 public IPrisonerBehaviorEventsObserver,
                                 public IRehabilitationUnitProvider {
public:
    Template prisonerPrefab;
    Required<SceneObject> prisonerContainer{"prisonerContainer"};
    const PrisonerConfig* prisonerConfig = nullptr;
    const PrisonerNamesConfig* prisonerNamesConfig = nullptr;

    /// Once for each start prisoner as he lies down, or once after a restore.
    Event<> OnPrisonersReadyForStart;

    /// In the order in which they were added.
    const std::vector<Ref<Prisoner>>& Prisoners() const { return _prisoners; }
    bool IsAllPrisonersReadyForStart() const { return _waitingForSleepPrisoners.empty(); }

    void Init(DataProvider& dataProvider, PrisonController& prisonController, PlayerCombatController& combatController,
              PrisonerBehaviorsFactory& behaviorsFactory, DialogueController& dialogueController,
              FactoryController& factoryController, RehabilitationController& rehabilitationController,
              SceneObject& cameraTransform);
    void SetupPrisoners();

    /// A new arrival in the holding cell. `cellData` is the provider's own record, and is changed in place.
    Prisoner& GeneratePrisoner(const AcceptingPrisonerData& data, const PrisonerSkin& skin,
                               const std::shared_ptr<CellData>& cellData);
    void OnPrisonerAccepted(Prisoner& prisoner);
    /// Releases him from the save and the list; his body stays until `DestroyPrisoner`.
    void RemovePrisoner(Prisoner& prisoner);
    void DestroyPrisoner(Prisoner& prisoner);

    /// Whoever idles in the registry.
    std::vector<Ref<Prisoner>> GetWaitingForAcceptPrisoners() const;
    std::vector<Ref<Prisoner>> GetAvailableForReleasePrisoners() const;
    std::vector<Ref<Prisoner>> GetAvailablePrisonersForStateType(StateType stateType) const;
    std::vector<Ref<Prisoner>> GetAcceptedPrisoners() const;
    LocalizedString GetRandomPrisonerName() const;
    /// One that no prisoner here bears and that is not in `taken`, while the names last; then any.
    LocalizedString GetRandomFreePrisonerName(const std::vector<LocalizedString>& taken = {}) const;

    std::vector<Ref<IRehabilitationUnit>> GetUnits(const std::vector<int>& ids) const override;
    void OnPlayerEnemyAdded(PlayerCombatController& combatController, IFighter& enemy) override;
    void OnPlayerEnemyRemoved(PlayerCombatController& combatController, IFighter& enemy) override;
    void BehaviorControllerSentEvent(PrisonerBehaviorController& controller, const IBehaviorEvent& event) override;

private:
    using Record = std::shared_ptr<GameDatas::PrisonerData>;

    void GenerateStartPopulation(const std::vector<std::shared_ptr<CellData>>& cells);
    void PlaceStartPrisoner(const std::shared_ptr<CellData>& cellData, int bed);
    void Restore(int id, int bed, Cell& cell);
    Record SaveNewRecord(const LocalizedString& name, const PrisonerSkin& skin, bool isAccepted, int& cellSlot);
    Cell& BuiltCell(const CellData& cellData) const;
    PrisonerRoom& SavedRoom(const std::string& roomId) const;
    Prisoner& Create(Cell& cell);
    void PutInHoldingCell(Prisoner& prisoner);
    void InitPrisoner(Prisoner& prisoner, const Record& record, Cell& cell, int bed, PrisonerRoom& room);
    void Register(Prisoner& prisoner);

    DataProvider* _dataProvider = nullptr;
    PrisonController* _prison = nullptr;
    PrisonerBehaviorsFactory* _behaviorsFactory = nullptr;
    DialogueController* _dialogueController = nullptr;
    FactoryController* _factoryController = nullptr;
    RehabilitationController* _rehabilitationController = nullptr;
    SceneObject* _cameraTransform = nullptr;
    std::vector<Ref<Prisoner>> _prisoners;
    std::vector<Ref<Prisoner>> _waitingForSleepPrisoners;
};
