/// Decides which want comes next, when, and for whom. It has no timer: it runs when its `TasksSystem` asks.
#pragma once

#include <map>

#include "needs/generation/Need.h"
#include "needs/generation/TasksSystem.h"
#include "platform/scene/Component.h"

class NeedsSystem final : public Component {
public:
    const NeedsGenerationConfig* config = nullptr;

    /// With the units chosen for it.
    Event<Need&, const NeedSources&> OnNeedCreated;
    Event<ITask&> OnTaskCreated;

    /// The provider and the factory must live as long as the scene.
    void Init(const NeedSources& units, IRoomObjectProvider& roomObjProvider, ITaskFactory& taskFactory);
    /// Marks every unit free and generates.
    void StartGeneration();

    void AddUnit(INeedSource& unit);
    void RemoveUnit(INeedSource& unit);
    void RemoveUnits(const NeedSources& units);
    void AddUnitsFromRehabilitation(const NeedSources& units);

    /// In creation order.
    const std::vector<std::shared_ptr<Need>>& ActiveNeeds() const { return _activeNeeds; }
    /// The units available now, then those that can be waited for unless that could exceed the cap.
    NeedSources GetCandidateUnitsForNeed(NeedsTypes needType, int requiredCount) const;

private:
    void TryGenerateNeed();
    bool CanGenerateNeed() const;
    bool GenerateRegularNeed();
    bool GenerateTransition();
    void Open(const std::shared_ptr<Need>& need);
    void Announce(Need& need, const std::string& heading);
    void OnNeedCompleted(Need& need);

    std::vector<NeedsTypes> GetAllAvailableNeeds() const;
    NeedsTypes SelectOldestNeed(std::vector<NeedsTypes> kinds) const;
    int StampOf(NeedsTypes kind) const;
    int GetNeedUnitsCount(NeedsTypes kind) const;
    bool WouldExceedMaxUnits(int unitsToWaitFor) const;
    bool HasTransitionNeed(const INeedSource& unit) const;
    bool IsUnitInTransition(const INeedSource& unit) const;
    void UpdateTransitionParameters();
    void RecalculateMaxUnits();

    bool Enlist(INeedSource& unit);
    bool Delist(INeedSource& unit);
    void StopWaitingFor(INeedSource& unit);
    void OnUnitSuspended(INeedSource& unit);

    IRoomObjectProvider* _roomObjectProvider = nullptr;
    TasksSystem _tasksSystem;
    NeedSources _units;
    std::vector<std::shared_ptr<Need>> _activeNeeds;
    /// When each kind was last used, counted in needs created.
    std::map<NeedsTypes, int> _needsOrder;
    /// Only looked up, never walked.
    std::map<const Need*, int> _needsOrderBeforeCreation;
    int _currentNeedsIndex = 0;
    int _nextTransitionIndex = 0;
    int _maxUnitsWithNeeds = 0;
    bool _isGenerating = false;
};
