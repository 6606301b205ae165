/*
 * Decides which need opens next and for which units. A counter that rises with each opened need
 * stamps the last use of every kind and tells when a transit is due. Events of the tasks system
 * start generation, which opens and announces needs until a limit or a lack of candidates stops
 * it. A need that ends frees its object and settles its stamp. `Init` has to run first, as it sets
 * the object provider and the limits.
 */
#include "needs/generation/NeedsSystem.h"

#include <cmath>

#include "foundation/extensions/EnumerableExtensions.h"
#include "needs/generation/NeedsGenerationConfig.h"
#include "needs/generation/NeedsLog.h"
#include "platform/core/Make.h"

namespace {

// Stands for a missing stamp. It is below 0, so a kind that was never opened goes before those
// stamped 0 or higher.
constexpr int NeverUsed = -1;

// Rounds up: a share of 0.25 of 7 units is 1.75 and gives 2. Any positive share of a non-empty
// list gives at least 1, and an empty list gives 0.
int ShareOf(const NeedSources& units, float share) {
    return static_cast<int>(std::ceil(share * static_cast<float>(units.size())));
}

} // namespace

// `config` must be set before this call, as it is dereferenced here. The limit on busy units comes
// last, since it needs the enlisted units and is passed on to the tasks system.
void NeedsSystem::Init(const NeedSources& units, IRoomObjectProvider& roomObjProvider, ITaskFactory& taskFactory) {
    _roomObjectProvider = &roomObjProvider;
    for (INeedSource* unit : units) Enlist(*unit);
    _tasksSystem.Init(units, roomObjProvider, taskFactory, *this, *config);
    _tasksSystem.OnCurrentTaskCompleted += {this, &NeedsSystem::TryGenerateNeed};
    _tasksSystem.OnAllUnitsFree += {this, &NeedsSystem::TryGenerateNeed};
    _tasksSystem.OnTaskCreated += {this, [this](ITask& task) { OnTaskCreated(task); }};
    UpdateTransitionParameters();
    RecalculateMaxUnits();
}

void NeedsSystem::StartGeneration() {
    _tasksSystem.ActivateAllUnits();
    _tasksSystem.StartGeneration();
}

void NeedsSystem::AddUnit(INeedSource& unit) {
    // A unit already enlisted is not passed on again.
    if (!Enlist(unit)) return;
    _tasksSystem.AddUnit(unit);
    RecalculateMaxUnits();
}

void NeedsSystem::RemoveUnit(INeedSource& unit) {
    // Taken off the list first, so that needs generated while the tasks system lets go of the unit
    // cannot choose it.
    if (!Delist(unit)) return;
    _tasksSystem.RemoveUnit(unit);
    RecalculateMaxUnits();
}

void NeedsSystem::RemoveUnits(const NeedSources& units) {
    // A need that ends here can free another of them, who must not be handed a new one on his way out.
    _tasksSystem.ForgetUnits(units);
    // All are taken off the list before the tasks system releases the first, so a release cannot
    // open a need for one of the others.
    for (INeedSource* unit : units) Delist(*unit);
    _tasksSystem.RemoveUnits(units);
    RecalculateMaxUnits();
}

void NeedsSystem::AddUnitsFromRehabilitation(const NeedSources& units) {
    // The result is ignored on purpose: a unit still on the list is not listed twice, but goes to
    // the tasks system all the same.
    for (INeedSource* unit : units) Enlist(*unit);
    _tasksSystem.AddUnitsFromRehabilitation(units);
    RecalculateMaxUnits();
}

// Collects the units that are free now, and adds those worth waiting for only if the missing
// number fits under the limit. The result may be shorter than `requiredCount`, which the caller
// has to check.
NeedSources NeedsSystem::GetCandidateUnitsForNeed(NeedsTypes needType, int requiredCount) const {
    NeedSources candidates;
    NeedSources waitable;
    for (INeedSource* unit : _units) {
        if (!Contains(unit->GetAvailableNeeds(), needType)) continue;
        if (_tasksSystem.IsUnitAvailableNow(*unit)) {
            candidates.emplace_back(unit);
        } else if (_tasksSystem.CanWaitForUnit(*unit) && !IsUnitInTransition(*unit)) {
            waitable.emplace_back(unit);
        }
    }
    // With 3 required and 1 free, room for 2 more is asked for. With 3 or more free it is 0, yet
    // the limit must still hold for those already busy or reserved.
    if (!WouldExceedMaxUnits(std::max(0, requiredCount - Count(candidates))))
        candidates.insert(candidates.end(), waitable.begin(), waitable.end());
    return candidates;
}

void NeedsSystem::TryGenerateNeed() {
    // Announcing a need can complete tasks or free units, whose events lead back here. The inner
    // call returns at once, and the outer loop tests the conditions afresh.
    if (std::exchange(_isGenerating, true)) return;
    while (CanGenerateNeed()) {
        const bool isTransitDue = _currentNeedsIndex >= _nextTransitionIndex;
        // A transit that is due but has no candidates ends the loop; no regular need takes its
        // turn.
        if (!(isTransitDue ? GenerateTransition() : GenerateRegularNeed())) break;
    }
    // With everybody in the kitchen no regular need can arise, so the transit out of it would never fall due.
    if (_activeNeeds.empty() && CanGenerateNeed() && GetAllAvailableNeeds().empty()) GenerateTransition();
    _isGenerating = false;
}

bool NeedsSystem::CanGenerateNeed() const {
    return Count(_activeNeeds) < config->maxNeedsCount && _tasksSystem.CanUseUnits();
}

bool NeedsSystem::GenerateRegularNeed() {
    const std::vector<NeedsTypes> kinds = GetAllAvailableNeeds();
    if (kinds.empty()) return false;
    const NeedsTypes kind = SelectOldestNeed(kinds);
    const int groupSize = GetNeedUnitsCount(kind);
    const NeedSources candidates = GetCandidateUnitsForNeed(kind, groupSize);
    // Up to here nothing has changed, so giving up needs no undoing.
    if (Count(candidates) < groupSize) return false;

    const auto need = Make<DefaultNeed>(kind, EnumerableExtensions::RandomUniqueObjects(candidates, groupSize));
    // Saved before the new stamp overwrites it, so that a need dropped unexecuted can give its
    // kind the old place back. If a kind stamped 2 is opened at index 5, it is stamped 5; dropped,
    // it returns to 2, and if executed it takes the index at its end.
    _needsOrderBeforeCreation[need.get()] = StampOf(kind);
    _needsOrder[kind] = _currentNeedsIndex;
    Open(need);
    // Marked before the announcement, because the need may end during it. Marking afterwards would
    // undo the release, and the kind would stay busy.
    _roomObjectProvider->SetNeedObjectBusy(kind, true);
    Announce(*need, "Need created: " + EnumName(kind) + " for units: ");

    // A need that everybody dropped leaves its kind the oldest, and would be tried again for ever.
    return need->WasExecuted() || Contains(_activeNeeds, need);
}

bool NeedsSystem::GenerateTransition() {
    NeedSources candidates;
    for (INeedSource* unit : _units) {
        // Leaves out units already on their way and those reserved for another need.
        if (HasTransitionNeed(*unit) && !IsUnitInTransition(*unit) && !_tasksSystem.IsUnitReservedForNeed(*unit))
            candidates.emplace_back(unit);
    }
    if (candidates.empty()) return false;

    const int count = ShareOf(_units, Random::Range(config->minTransitionUnits, config->maxTransitionUnits));
    // At least one unit goes, even if the share should come to 0.
    const auto need = Make<TransitionNeed>(EnumerableExtensions::RandomUniqueObjects(candidates, std::max(1, count)));
    Open(need);
    // Follows `Open`, so the interval is counted from an index that already includes this transit.
    UpdateTransitionParameters();
    Announce(*need, "Transit need created for units: ");
    return true;
}

void NeedsSystem::Open(const std::shared_ptr<Need>& need) {
    _activeNeeds.push_back(need);
    need->OnNeedCompleted += {this, &NeedsSystem::OnNeedCompleted};
    ++_currentNeedsIndex;
}

void NeedsSystem::Announce(Need& need, const std::string& heading) {
    // A copy, since listeners may move units out of the waiting list while they still need to know
    // who was chosen.
    const NeedSources chosen = need.GetWaitingUnits();
    NeedSources inTransit;
    for (const std::shared_ptr<Need>& open : _activeNeeds) {
        if (open->NeedType() == NeedsTypes::Transit)
            inTransit.insert(inTransit.end(), open->GetAssignedUnits().begin(), open->GetAssignedUnits().end());
    }
    NeedsLog::Write(heading + NeedsLog::Names(chosen));
    NeedsLog::Write("Transit units at that moments: " + NeedsLog::Names(inTransit));
    OnNeedCreated(need, chosen);
}

void NeedsSystem::OnNeedCompleted(Need& need) {
    _roomObjectProvider->SetNeedObjectBusy(need.NeedType(), false);
    RemoveFirst(_activeNeeds, &need);
    // Taken out of the map, so that a later need at the same address cannot inherit the stamp. A
    // transit has none saved, and if it was not executed its stamp stays unchanged.
    const auto stampBefore = _needsOrderBeforeCreation.extract(&need);
    if (need.WasExecuted()) {
        _needsOrder[need.NeedType()] = _currentNeedsIndex;
    } else if (stampBefore) {
        _needsOrder[need.NeedType()] = stampBefore.mapped();
    }
}

std::vector<NeedsTypes> NeedsSystem::GetAllAvailableNeeds() const {
    std::vector<NeedsTypes> kinds;
    for (const INeedSource* unit : _units) {
        for (NeedsTypes kind : unit->GetAvailableNeeds()) {
            // Kinds that belong to transits never become regular needs, and each kind is listed
            // once however many units want it.
            if (Contains(kinds, kind) || Contains(config->transitionNeeds, kind)) continue;
            if (!_roomObjectProvider->IsNeedObjectBusy(kind)) kinds.push_back(kind);
        }
    }
    return kinds;
}

// `kinds` must not be empty, as the minimum of an empty range is undefined; `GenerateRegularNeed`
// checks that first. Ties are drawn at random: with stamps 3, -1 and -1, one of the last two kinds
// is chosen.
NeedsTypes NeedsSystem::SelectOldestNeed(std::vector<NeedsTypes> kinds) const {
    const auto stampOf = [this](NeedsTypes kind) { return StampOf(kind); };
    const int oldest = StampOf(std::ranges::min(kinds, {}, stampOf));
    std::erase_if(kinds, [&](NeedsTypes kind) { return StampOf(kind) != oldest; });
    return EnumerableExtensions::RandomObject(kinds);
}

int NeedsSystem::StampOf(NeedsTypes kind) const {
    const auto found = _needsOrder.find(kind);
    return found == _needsOrder.end() ? NeverUsed : found->second;
}

int NeedsSystem::GetNeedUnitsCount(NeedsTypes kind) const {
    for (const NeedsSystemComponents::NeedData& group : config->groupedNeeds) {
        if (group.needType != kind) continue;
        const IRoom* room = _roomObjectProvider->GetRoomForNeed(kind);
        // The room also counts those who wait there for release. A group that cannot be filled without them would
        // stop generation, and nothing would start it again.
        const int willing = std::ranges::count_if(
            _units, [kind](const INeedSource* unit) { return Contains(unit->GetAvailableNeeds(), kind); });
        // A group size of 4 with 3 units in the room and 2 willing gives 2. Without a room the
        // minimum is 0, which is raised to 1.
        return std::max(1, std::min({group.groupSize, room ? room->UnitsInRoom() : 0, willing}));
    }
    return 1;
}

// Units waiting in open needs count as taken, though they are not busy yet. With a limit of 7, 4
// busy and 1 reserved, waiting for 2 more makes 7 and is allowed; waiting for 3 makes 8 and is
// not.
bool NeedsSystem::WouldExceedMaxUnits(int unitsToWaitFor) const {
    int reserved = 0;
    for (const std::shared_ptr<Need>& need : _activeNeeds) reserved += need->GetWaitingUnitsCount();
    return _tasksSystem.GetBusyUnitsCount() + reserved + unitsToWaitFor > _maxUnitsWithNeeds;
}

bool NeedsSystem::HasTransitionNeed(const INeedSource& unit) const {
    return std::ranges::any_of(unit.GetAvailableNeeds(),
                               [this](NeedsTypes kind) { return Contains(config->transitionNeeds, kind); });
}

bool NeedsSystem::IsUnitInTransition(const INeedSource& unit) const {
    for (const std::shared_ptr<Need>& need : _activeNeeds) {
        if (need->NeedType() == NeedsTypes::Transit && need->HasUnit(unit)) return true;
    }
    const std::optional<PrisonerNeed> current = unit.CurrentNeed();
    // Also covers a unit whose current need leads to another room although no open transit need
    // holds it.
    return current && _roomObjectProvider->GetTargetTransitRoom(current->needType);
}

void NeedsSystem::UpdateTransitionParameters() {
    // The 1 is added because the upper end of the draw is exclusive. At index 10 with an interval
    // of 4 to 6, the next transit falls due at 14, 15 or 16.
    _nextTransitionIndex =
        _currentNeedsIndex + Random::Range(config->minTransitionInterval, config->maxTransitionInterval + 1);
}

// Has to follow every change of the list, since the limit is a share of its size.
void NeedsSystem::RecalculateMaxUnits() {
    _maxUnitsWithNeeds = ShareOf(_units, config->maxUnitsToNeeds);
    _tasksSystem.SetMaxUnitsWithNeeds(_maxUnitsWithNeeds);
}

bool NeedsSystem::Enlist(INeedSource& unit) {
    if (Contains(_units, &unit)) return false;
    _units.emplace_back(unit);
    // Reached only by newcomers, so each enlisted unit has one subscription, which `Delist` takes
    // back.
    unit.OnSuspendedFromNeeds += {this, &NeedsSystem::OnUnitSuspended};
    return true;
}

bool NeedsSystem::Delist(INeedSource& unit) {
    if (!RemoveFirst(_units, &unit)) return false;
    StopWaitingFor(unit);
    unit.OnSuspendedFromNeeds -= {this, &NeedsSystem::OnUnitSuspended};
    return true;
}

void NeedsSystem::StopWaitingFor(INeedSource& unit) {
    // Walks a copy, because withdrawing the last unit ends a need and takes it out of
    // `_activeNeeds`. The copy also keeps that need alive until the loop is done.
    for (const std::shared_ptr<Need>& need : std::vector(_activeNeeds)) need->RemoveWaitingUnit(unit);
}

// The unit stays enlisted, so it still counts in the shares and can be chosen again once the tasks
// system finds it available.
void NeedsSystem::OnUnitSuspended(INeedSource& unit) {
    StopWaitingFor(unit);
    _tasksSystem.SuspendUnit(unit);
}
