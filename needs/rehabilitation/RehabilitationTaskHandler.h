/// Readies the room for a rehabilitation, and reports its start when the player opens the door.
#pragma once

#include "needs/rehabilitation/IRehabilitationTaskHandler.h"
#include "world/doors/Door.h"

class DataProvider;
class GUIRehabTicketsPanel;

class RehabilitationTaskHandler final : public Object, public IRehabilitationTaskHandler, public IDoorStatusObserver {
public:
    RehabilitationTaskHandler(DataProvider& dataProvider, GUIRehabTicketsPanel& ticketsPanel)
        : _dataProvider(dataProvider), _ticketsPanel(ticketsPanel) {}

    /// Sends the room and the task's prisoners to the back of their queues.
    void OnTaskCreated(ITask& task, IRehabilitationObject& object) override;
    void OnDoorStatusChanged(Door& door, bool isOpen) override;

private:
    void OnRehabilitationEnded(ITask& task, const NeedSources& units);

    DataProvider& _dataProvider;
    GUIRehabTicketsPanel& _ticketsPanel;
    Ref<ITask> _waitingTask;
};
