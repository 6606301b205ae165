/// Builds the task for a need, and the tasks that come from no need. It neither registers nor starts them.
#pragma once

#include <map>

#include "needs/contracts/ITask.h"
#include "tasks/builders/TaskGeneratorDeps.h"

class FightTask;
class IPrisonerTaskBuilder;
class NPCInteractor;
class Prisoner;
class PrisonersTask;

namespace Rehabilitation {
class RehabilitationObject;
}

class PrisonTaskFactory final : public Object, public ITaskFactory {
public:
    explicit PrisonTaskFactory(const TaskGeneratorDeps& deps);

    /// A `PrisonTaskAdapter`, or none.
    std::shared_ptr<ITask> CreateTask(const NeedSources& units, NeedsTypes needType) override;

    /// Leads the player to the officer who holds the offer of newcomers.
    std::shared_ptr<PrisonersTask> CreateAcceptOfferTask(NPCInteractor& officer) const;
    std::shared_ptr<PrisonersTask> CreateAcceptTask(const std::vector<Ref<Prisoner>>& prisoners) const;
    std::shared_ptr<PrisonersTask> CreateReleaseTask(const std::vector<Ref<Prisoner>>& prisoners) const;
    std::shared_ptr<PrisonersTask> CreateRehabilitationTask(
        const std::vector<Ref<Prisoner>>& prisoners, Rehabilitation::RehabilitationObject& rehabilitationObject) const;
    std::shared_ptr<PrisonersTask> CreateReleaseFromCellsTask(const std::vector<Ref<Prisoner>>& prisoners) const;

    /// None unless two of them stand within `chaseDistance` of each other.
    std::shared_ptr<FightTask> CreateStopCombatTask(const std::vector<Ref<Prisoner>>& prisoners,
                                                    float chaseDistance) const;
    /// None for fewer than two.
    std::shared_ptr<FightTask> CreateStopBullingTask(const std::vector<Ref<Prisoner>>& freePrisoners) const;

private:
    TaskGeneratorDeps _deps;
    std::map<NeedsTypes, std::shared_ptr<IPrisonerTaskBuilder>> _builders;
};
