#include "needs/rehabilitation/RehabilitationTaskHandler.h"

#include "characters/prisoner/Prisoner.h"
#include "foundation/data/DataProvider.h"
#include "needs/bindings/PrisonTaskAdapter.h"
#include "needs/rehabilitation/game/RehabilitationObject.h"
#include "tasks/model/PrisonersTask.h"
#include "ui/taskcard/GUIRehabTicketsPanel.h"

void RehabilitationTaskHandler::OnTaskCreated(ITask& task, IRehabilitationObject& object) {
    const auto* adapter = dynamic_cast<PrisonTaskAdapter*>(&task);
    // Between the removal and the addition the save holds no room at all, and no later start would take it.
    _dataProvider.InOneWrite([&] {
        _dataProvider.RemoveRehabilitationObject(object.ID());
        _dataProvider.AddRehabilitationObject(object.ID());
        if (!adapter) return;
        std::vector<int> ids;
        for (const Prisoner* prisoner : adapter->GetWrappedTask()->GetPrisoners()) ids.push_back(prisoner->ID());
        _dataProvider.ReplaceRehabilitationPrisonersId(ids);
    });
    if (adapter) task.OnCompleted += {this, &RehabilitationTaskHandler::OnRehabilitationEnded};
    if (auto* room = dynamic_cast<Rehabilitation::RehabilitationObject*>(&object)) {
        room->ActivateObject();
        _waitingTask = task;
        room->Door().AddObserver(this);
    }
}

void RehabilitationTaskHandler::OnDoorStatusChanged(Door& door, bool isOpen) {
    // The door may still have been closing behind the last group.
    if (!isOpen) return;
    door.RemoveObserver(this);
    if (ITask* task = std::exchange(_waitingTask, nullptr)) OnTaskStarted(*task);
}

void RehabilitationTaskHandler::OnRehabilitationEnded(ITask& task, const NeedSources&) {
    _ticketsPanel.SetData(0);
    OnTaskCompleted(task);
}
