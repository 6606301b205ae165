/*
 * Gives the controller its three collaborators: a provider that reads ids from the prisoners
 * generator, a service that makes the tasks, and a completion handler that does nothing.
 */
#include "needs/release/ReleaseControllerFactory.h"

#include "characters/prisoner/Prisoner.h"
#include "needs/release/ReleaseTaskService.h"
#include "platform/core/Make.h"
#include "world/population/PrisonersGenerator.h"

namespace {

class ReleaseDataProvider final : public IReleaseDataProvider {
public:
    explicit ReleaseDataProvider(PrisonersGenerator& prisonersGenerator) : _prisonersGenerator(prisonersGenerator) {}

    // Builds the whole list just to test it, so the controller's check and its fetch ask the
    // generator twice. Nothing is cached between the two.
    bool HasUnitsForRelease() const override { return !GetUnitsReadyForRelease().empty(); }

    std::vector<int> GetUnitsReadyForRelease() const override {
        std::vector<int> ids;
        for (const Prisoner* prisoner : _prisonersGenerator.GetAvailableForReleasePrisoners())
            ids.push_back(prisoner->ID());
        return ids;
    }

private:
    PrisonersGenerator& _prisonersGenerator;
};

/// The task's last step has already taken them out of the prison.
class ReleaseCompletionHandler final : public IReleaseCompletionHandler {
public:
    void OnReleaseCompleted(const std::vector<int>&) override {}
};

} // namespace

// The controller's constructor already tries a release, so the generator and the tasks controller
// must be ready for use when this is called.
std::shared_ptr<ReleaseController> ReleaseControllerFactory::Create(IRehabilitationSource& rehabilitationSource) const {
    return Make<ReleaseController>(Make<ReleaseDataProvider>(_prisonersGenerator),
                                   Make<ReleaseTaskService>(_prisonersGenerator, _tasksController),
                                   Make<ReleaseCompletionHandler>(), rehabilitationSource);
}
