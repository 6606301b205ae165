/// Binds the rehabilitation controller to the prison.
#pragma once

#include "needs/rehabilitation/RehabilitationController.h"

// Declarations are enough, because the class holds these four only by reference.
class DataProvider;
class GUIRehabTicketsPanel;
class PrisonersGenerator;
class TasksController;

// Holds references and does not own what they refer to, so those objects must outlive the factory
// and the controllers it creates.
class RehabilitationControllerFactory {
public:
    RehabilitationControllerFactory(DataProvider& dataProvider, TasksController& tasksController,
                                    PrisonersGenerator& prisonersGenerator, GUIRehabTicketsPanel& ticketsPanel,
                                    std::vector<IRehabilitationObject*> rehabilitationObjects);

    // Each call builds a new controller with its own helpers.
    std::shared_ptr<RehabilitationController> Create() const;

private:
    DataProvider& _dataProvider;
    TasksController& _tasksController;
    PrisonersGenerator& _prisonersGenerator;
    GUIRehabTicketsPanel& _ticketsPanel;
    std::vector<IRehabilitationObject*> _rehabilitationObjects;
};
