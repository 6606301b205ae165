/// Binds the release controller to the prison.
#pragma once

#include "needs/release/ReleaseController.h"

class PrisonersGenerator;
class TasksController;

class ReleaseControllerFactory {
public:
    ReleaseControllerFactory(PrisonersGenerator& prisonersGenerator, TasksController& tasksController)
        : _prisonersGenerator(prisonersGenerator), _tasksController(tasksController) {}

    std::shared_ptr<ReleaseController> Create(IRehabilitationSource& rehabilitationSource) const;

private:
    // Both are held by reference and passed on to what Create builds, so they must outlive the
    // factory and the controllers it makes.
    PrisonersGenerator& _prisonersGenerator;
    TasksController& _tasksController;
};
