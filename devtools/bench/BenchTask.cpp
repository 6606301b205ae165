/*
 * Runs a row from its creation to its end and tells its units about both. A row ends once, by
 * completion or by cancellation, and the units are then moved on according to the need they still
 * hold. Fights are the exception: their units get no word of start or completion from here.
 */
#include "devtools/bench/BenchTask.h"

#include "needs/generation/NeedsLog.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"

namespace Prototypes::Needs::Scripts {

void Task::SetData(const NeedSources& units, NeedsTypes needType, TaskCategory category, const std::string& label) {
    _needType = needType;
    // Set before the calls below, since the colours and AddUnit depend on the category.
    _taskCategory = category;
    needLabel->SetText(label);
    cancelButton->SetActive(needType != NeedsTypes::None);
    SetAsCurrentTask(false);
    for (INeedSource* unit : units) AddUnit(*unit);
}

void Task::AddUnit(INeedSource& unit) {
    _units.emplace_back(unit);
    // A fight is no need: its units go back afterwards to whatever they were doing.
    if (_taskCategory != TaskCategory::Fighting) unit.OnNeedStarted();
    ShowUnits();
}

void Task::RemoveUnit(INeedSource& unit) {
    if (!RemoveFirst(_units, &unit)) return;
    OnUnitRemoved(*this, unit);
    if (_units.empty()) {
        // A row without units has no purpose, so the last one to leave cancels it.
        CancelTask();
    } else {
        ShowUnits();
    }
}

void Task::SetAsCurrentTask(bool isCurrent) {
    outline->SetActive(isCurrent);
    const bool isFight = _taskCategory == TaskCategory::Fighting;
    background->SetColor(isFight                                         ? fightColor
                         : _taskCategory == TaskCategory::Rehabilitation ? rehabilitationColor
                                                                         : baseColor);
    if (isCurrent) Node().SetSiblingIndex(0);
}

void Task::CompleteTask() {
    // Destroy dooms the node, so a second end, even one from a handler below, stops here.
    if (Node().IsDoomed()) return;
    Node().Destroy();
    // Units change state before OnCompleted, so its listeners see them as already finished.
    if (_taskCategory != TaskCategory::Fighting) FinishUnits();
    OnCompleted(*this, _units);
}

void Task::CancelTask() {
    if (Node().IsDoomed()) return;
    Node().Destroy();
    OnCancelled(*this);
    // Nothing else would ever free them.
    for (INeedSource* unit : _units) unit->SetCurrentNeed(std::nullopt);
    // With their needs cleared, the units go to idle and not to busy or walking.
    FinishUnits();
}

void Task::ShowUnits() {
    indexLabel->SetText(NeedsLog::Names(_units));
}

void Task::FinishUnits() {
    // Walks a copy, because a unit's reaction may change _units during the loop.
    for (INeedSource* unit : NeedSources(_units)) {
        if (unit) unit->OnNeedCompleted();
    }
}

} // namespace Prototypes::Needs::Scripts
