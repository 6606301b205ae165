/*
 * Builds the controller with its data provider, task service and prisoner handler, all on the same
 * DataProvider. Create does not call Init, so the caller must do that once the prisoners exist.
 */
#include "needs/rehabilitation/RehabilitationControllerFactory.h"

#include "needs/rehabilitation/NewUnitHandler.h"
#include "needs/rehabilitation/RehabilitationDataProvider.h"
#include "needs/rehabilitation/RehabilitationTaskHandler.h"
#include "needs/rehabilitation/RehabilitationTaskService.h"
#include "platform/core/Make.h"
#include "ui/taskcard/GUIRehabTicketsPanel.h"

RehabilitationControllerFactory::RehabilitationControllerFactory(
    DataProvider& dataProvider, TasksController& tasksController, PrisonersGenerator& prisonersGenerator,
    GUIRehabTicketsPanel& ticketsPanel, std::vector<IRehabilitationObject*> rehabilitationObjects)
    : _dataProvider(dataProvider),
      _tasksController(tasksController),
      _prisonersGenerator(prisonersGenerator),
      _ticketsPanel(ticketsPanel),
      _rehabilitationObjects(std::move(rehabilitationObjects)) {}

std::shared_ptr<RehabilitationController> RehabilitationControllerFactory::Create() const {
    auto data = Make<RehabilitationDataProvider>(_dataProvider, _prisonersGenerator);
    auto service = Make<RehabilitationTaskService>(_tasksController,
                                                   Make<RehabilitationTaskHandler>(_dataProvider, _ticketsPanel));
    // The tickets panel serves as the generation handler and the prisoners generator as the unit
    // provider. The room list is copied, so Create can be called again.
    auto controller =
        Make<RehabilitationController>(_rehabilitationObjects, _ticketsPanel, _prisonersGenerator, data, service);
    // The handler already observes the generator here, before Init runs. Keep makes the controller
    // its owner, as no local variable holds it.
    controller->Keep(Make<NewUnitHandler>(_prisonersGenerator, _dataProvider));
    return controller;
}
