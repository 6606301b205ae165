/// Builds the escort from one room to another that the first prisoner's need asks for.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/builders/IPrisonerTaskBuilder.h"

class PrisonRoom;
class PrisonersCollectionArea;
struct TaskConfig;
struct TaskGeneratorDeps;

class TransitTaskBuilder final : public IPrisonerTaskBuilder {
public:
    struct TransitionParams {
        PrisonRoom& targetRoom;
        const TaskConfig& config;
        PrisonersCollectionArea& collectionArea;
    };

    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;

    static TransitionParams GetTransitionParams(Prisoner& prisoner, const TaskGeneratorDeps& deps);
};
