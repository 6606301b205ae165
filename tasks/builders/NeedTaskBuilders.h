/// Builders of the tasks that have steps of their own.
#pragma once

#include "tasks/builders/IPrisonerTaskBuilder.h"

// Each use below is a const reference, so the name alone is enough here. Code that reads a field
// of the deps has to include tasks/builders/TaskGeneratorDeps.h itself.
struct TaskGeneratorDeps;

// Like the other classes in this header, it declares no fields, and its one method is const. What
// a task depends on therefore has to come in through the prisoners and the deps, not be kept in
// the builder between calls.
class LeftCellTaskBuilder final : public IPrisonerTaskBuilder {
public:
    // BuiltTask and Prisoners are names inherited from IPrisonerTaskBuilder. Because of override,
    // a change to the virtual method there stops the build here until the signature follows.
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

class CleanUpTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

class ChangeClothesTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

// This class and ToiletPeeTaskBuilder are separate final types. Neither derives from the other, so
// a change to one method does not reach the other.
class ToiletTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

class ToiletPeeTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

class RestTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

class FoodTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

class SendParcelTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

class WaitingParcelTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

class ShaveTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

class ShowerTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

class GameTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};

class FilmTaskBuilder final : public IPrisonerTaskBuilder {
public:
    BuiltTask CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const override;
};
