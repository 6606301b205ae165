/// Builders of the tasks in which the player takes one thing and hands it to one prisoner.
#pragma once

#include "tasks/builders/IPrisonerTaskBuilder.h"

// Enough for the references below; the source file includes the full struct.
struct TaskGeneratorDeps;

// As with the other builders here, the first prisoner in the list is the one served, so the list
// must not be empty.
class PlayGuitarTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

class ReadBookTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

class PunchingBagTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

// This builder and those for the telephone and the darts give their second step the subtask type
// Take, while the others use Interact.
class BasketballTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

class TelephoneTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

class DartsTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

// From here on the player is sent to a shelf for a kind of supply. The builders above send him to
// one particular object.
class HorizontalBarTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

class BarbellsTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

// Shares its whole path with HeadHealUpTaskBuilder; the config and the DiseaseType are what tell
// the two apart.
class StomachHealUpTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

class HeadHealUpTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};
