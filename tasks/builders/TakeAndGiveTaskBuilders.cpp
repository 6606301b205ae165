/*
 * Builds two-step tasks in which the player picks something up and then gives it to the first
 * prisoner of the list. Each builder chooses a config and a source, and some also choose the
 * subtask type of the second step; TakeAndGive then assembles steps, task and titles. The source
 * is either one particular object, through TheOne, or a kind of supply on a shelf, through AnyOn.
 * The two healing builders go through HealUp, which swaps in GiveMedicineStep and passes the
 * disease along. The deps' tasksConfig, inventoryController and playerObjectsInteractor are
 * dereferenced directly, so they have to be set before a build.
 */
#include "tasks/builders/TakeAndGiveTaskBuilders.h"

#include <typeindex>

#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/config/TaskConfig.h"
#include "foundation/config/TasksConfig.h"
#include "foundation/extensions/LocalizedStringExtensions.h"
#include "platform/core/Make.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/Ball.h"
#include "player/objects/Book.h"
#include "player/objects/Guitar.h"
#include "player/objects/PickableObject.h"
#include "player/objects/Supplies.h"
#include "tasks/builders/TaskGeneratorDeps.h"
#include "tasks/healup/DiseaseType.h"
#include "tasks/healup/GiveMedicineStep.h"
#include "tasks/model/GetPickableObjectStep.h"
#include "tasks/model/GivePickableObjectStep.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/model/SteppedPrisonersTask.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/inventory/InventoryController.h"
#include "world/inventory/Shelf.h"

namespace {

using BuiltTask = IPrisonerTaskBuilder::BuiltTask;
using LocalizedStringExtensions::WithPrisonerName;

/// What the player is to take, and where he finds it.
struct Source {
    // Borrowed, not owned: it is passed on to the take step as it is.
    OffScreenTarget* marker;
    // A type_index can be copied and compared, unlike the type_info it wraps. It has no default
    // constructor, so a Source cannot be made without a type.
    std::type_index type;
};

// For a polymorphic class, typeid of the dereferenced pointer gives the type of the object itself,
// not the PickableObject of the parameter. The object must not be null, since its marker is read
// through the pointer.
Source TheOne(const PickableObject* object) {
    return {object->offScreenTarget, typeid(*object)};
}

// Supply cannot be deduced from the shelf, so the caller names it, as in AnyOn<Bandages>(shelf).
// The type is fixed at compile time and no item on the shelf is looked at here.
template <class Supply>
Source AnyOn(const Shelf& shelf) {
    return {shelf.OffScreenTarget(), typeid(Supply)};
}

// A GiveStep needs a constructor that takes title, subtask type, marker, prisoner and player in
// this order, followed by the extras. It comes first among the template parameters so that a
// caller can name it and leave Extras to be deduced: TakeAndGive<GiveMedicineStep> with a disease
// at the end gets one extra, a plain call gets none.
template <class GiveStep = GivePickableObjectStep, class... Extras>
BuiltTask TakeAndGive(const TaskConfig& config, Source source, const IPrisonerTaskBuilder::Prisoners& prisoners,
                      const TaskGeneratorDeps& deps, SubtaskType giveType = SubtaskType::Interact, Extras... extras) {
    // The first prisoner is the one served; the task holds them all, as every other task does.
    Prisoner& prisoner = *prisoners.at(0);
    PlayerObjectsInteractor& player = *deps.playerObjectsInteractor;
    // The order is the order of play, take before give. The config has to supply two subtask
    // titles, entry 0 for taking and entry 1 for giving; only the second is given the prisoner's
    // name.
    const PrisonTaskSteps steps{
        Make<GetPickableObjectStep>(config.subTasksTitles.at(0), SubtaskType::Take, source.marker, source.type, player),
        Make<GiveStep>(WithPrisonerName(config.subTasksTitles.at(1), prisoner), giveType,
                       prisoner.Interactor().objectsOffScreenTarget, prisoner, player, extras...)};
    const auto task = Make<SteppedPrisonersTask>(config, prisoners, steps, 1);
    // The task is made from the bare config, so the title with the prisoner's name has to be set
    // afterwards.
    task->SetTitle(WithPrisonerName(config.taskTitle, prisoner));
    return task;
}

BuiltTask HealUp(const TaskConfig& config, DiseaseType disease, const IPrisonerTaskBuilder::Prisoners& prisoners,
                 const TaskGeneratorDeps& deps) {
    // Interact is the default already, but it has to be written out because the disease stands
    // behind it in the argument list. The take step asks for Medical whatever the disease is; only
    // the give step is told which one it is.
    return TakeAndGive<GiveMedicineStep>(config, AnyOn<Medical>(deps.inventoryController->MedicineShelf()), prisoners,
                                         deps, SubtaskType::Interact, disease);
}

} // namespace

BuiltTask PlayGuitarTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners,
                                                         const TaskGeneratorDeps& deps) const {
    return TakeAndGive(deps.tasksConfig->guitarTaskConfig, TheOne(deps.inventoryController->Guitar()), prisoners, deps);
}

BuiltTask ReadBookTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners,
                                                       const TaskGeneratorDeps& deps) const {
    return TakeAndGive(deps.tasksConfig->bookTaskConfig, TheOne(deps.inventoryController->Book()), prisoners, deps);
}

BuiltTask PunchingBagTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners,
                                                          const TaskGeneratorDeps& deps) const {
    return TakeAndGive(deps.tasksConfig->punchingBagTaskConfig, TheOne(deps.inventoryController->BoxingGloves()),
                       prisoners, deps);
}

BuiltTask BasketballTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners,
                                                         const TaskGeneratorDeps& deps) const {
    // This Take applies to the second step, the giving. The first step is a Take in each of these
    // tasks.
    return TakeAndGive(deps.tasksConfig->basketballTaskConfig, TheOne(deps.inventoryController->Ball()), prisoners,
                       deps, SubtaskType::Take);
}

BuiltTask TelephoneTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners,
                                                        const TaskGeneratorDeps& deps) const {
    return TakeAndGive(deps.tasksConfig->telephoneTaskConfig, TheOne(deps.inventoryController->TelephoneCard()),
                       prisoners, deps, SubtaskType::Take);
}

BuiltTask DartsTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const {
    return TakeAndGive(deps.tasksConfig->dartsTaskConfig, TheOne(deps.inventoryController->DartBox()), prisoners, deps,
                       SubtaskType::Take);
}

BuiltTask HorizontalBarTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners,
                                                            const TaskGeneratorDeps& deps) const {
    // The bars and the barbells ask for the same supply from the same shelf and differ only in
    // their config.
    return TakeAndGive(deps.tasksConfig->barsTaskConfig, AnyOn<Bandages>(deps.inventoryController->BandagesShelf()),
                       prisoners, deps);
}

BuiltTask BarbellsTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners,
                                                       const TaskGeneratorDeps& deps) const {
    return TakeAndGive(deps.tasksConfig->barbellsTaskConfig, AnyOn<Bandages>(deps.inventoryController->BandagesShelf()),
                       prisoners, deps);
}

BuiltTask StomachHealUpTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners,
                                                            const TaskGeneratorDeps& deps) const {
    return HealUp(deps.tasksConfig->stomachHealUpTaskConfig, DiseaseType::Stomach, prisoners, deps);
}

BuiltTask HeadHealUpTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners,
                                                         const TaskGeneratorDeps& deps) const {
    return HealUp(deps.tasksConfig->headHealUpTaskConfig, DiseaseType::Head, prisoners, deps);
}
