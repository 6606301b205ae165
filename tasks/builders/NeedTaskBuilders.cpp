/*
 * Builds one task for each kind of need out of the labels in its config, the prisoners and the
 * rooms or objects that the steps work with. The builders hold no state: each picks its config
 * from the deps, lists its steps in playing order and passes them to Stepped, apart from the
 * parcel delivery, which has a task type of its own. Named then adds the prisoner's name to the
 * title for most tasks about one man. The deps pointers that a builder uses must be set, and its
 * config must hold a label for each index it reads.
 */
#include "tasks/builders/NeedTaskBuilders.h"

#include <utility>

#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/config/TaskConfig.h"
#include "foundation/config/TasksConfig.h"
#include "foundation/extensions/LocalizedStringExtensions.h"
#include "platform/core/Make.h"
#include "player/devices/DiscDevice.h"
#include "player/objects/CleanUpTools.h"
#include "player/objects/Supplies.h"
#include "tasks/builders/TaskGeneratorDeps.h"
#include "tasks/kitchen/FeedPrisonersStep.h"
#include "tasks/media/InsertDiscStep.h"
#include "tasks/media/TransitToMediaStep.h"
#include "tasks/model/GivePickableObjectStep.h"
#include "tasks/model/OpenDoorStep.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/model/SteppedPrisonersTask.h"
#include "tasks/morning/ChangeClothesStep.h"
#include "tasks/morning/CleanCellStep.h"
#include "tasks/morning/CleanUpOpenCellStep.h"
#include "tasks/post/GetParcelStep.h"
#include "tasks/post/SendParcelStep.h"
#include "tasks/post/WaitingParcelTask.h"
#include "tasks/rest/CellSteps.h"
#include "tasks/shave/GiveRazorStep.h"
#include "tasks/shower/GiveShowerEquipmentStep.h"
#include "tasks/toilet/BringPaperStep.h"
#include "tasks/transit/TransitionStep.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/facilities/PostBox.h"
#include "world/inventory/InventoryController.h"
#include "world/inventory/Shelf.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/ShowerRoomController.h"
#include "world/rooms/YardRoomController.h"
#include "world/wardrobe/WardrobeObject.h"

namespace {

using BuiltTask = IPrisonerTaskBuilder::BuiltTask;
using Prisoners = IPrisonerTaskBuilder::Prisoners;
using LocalizedStringExtensions::WithPrisonerName;

// Shared ending of the builders that make a SteppedPrisonersTask. `joinIndex` goes to the task
// unchanged: the builders that begin with OpenDoorStep give 2, and the rest keep the default of 1.
BuiltTask Stepped(const TaskConfig& config, const Prisoners& prisoners, PrisonTaskSteps steps, int joinIndex = 1) {
    return Make<SteppedPrisonersTask>(config, prisoners, std::move(steps), joinIndex);
}

/// Puts the prisoner's name into the title.
BuiltTask Named(BuiltTask task) {
    // Works on the finished task, because the title is read back from it and then replaced. The
    // task must hold at least one prisoner, whose name is the one used.
    task->SetTitle(WithPrisonerName(task->Title(), *task->GetPrisoners().front()));
    return task;
}

// Games and films play out alike: the group goes to the media area, then a disc goes into the
// device. Only the config, the device and the shelf of discs differ, so a change here affects both
// tasks.
BuiltTask MediaTask(const TaskConfig& config, const Prisoners& prisoners, const TaskGeneratorDeps& deps,
                    DiscDevice& device, Shelf& discs) {
    // The area belongs to the cells room and serves twice, as the place the first step works with
    // and, through its target door, as the source of that step's marker.
    PrisonersCollectionArea& area = deps.prisonController->CellRoomController().ToMediaIdleContext();
    return Stepped(config, prisoners,
                   {Make<TransitToMediaStep>(config.subTasksTitles.at(0), SubtaskType::Interact,
                                             area.TargetDoor().OffScreenTarget(), prisoners, area),
                    Make<InsertDiscStep>(config.subTasksTitles.at(1), SubtaskType::Interact,
                                         *deps.playerObjectsInteractor, device, discs)});
}

} // namespace

// The one step concerns the first prisoner only, though the task is given the whole list. Unlike
// the other tasks about one man, this one keeps its title as configured, without his name.
BuiltTask LeftCellTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners,
                                                       const TaskGeneratorDeps& deps) const {
    const TaskConfig& config = deps.tasksConfig->releaseFromCellsTaskConfig;
    return Stepped(config, prisoners,
                   {Make<OpenCellTaskStep>(config.subTasksTitles.at(0), SubtaskType::Interact, *prisoners[0])});
}

// Both steps concern the same prisoner: first the cleaning, with the marker on the tools, then his
// open cell. His name goes into the task title and the first label, while the second label stays
// as configured.
BuiltTask CleanUpTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const {
    const TaskConfig& config = deps.tasksConfig->cleaningCellTaskConfig;
    Prisoner& prisoner = *prisoners[0];
    OffScreenTarget* tools = deps.inventoryController->CleanUpTools()->offScreenTarget;
    return Named(Stepped(config, prisoners,
                         {Make<CleanCellStep>(WithPrisonerName(config.subTasksTitles.at(0), prisoner),
                                              SubtaskType::Take, tools, prisoner, *deps.playerObjectsInteractor),
                          Make<CleanUpOpenCellStep>(config.subTasksTitles.at(1), SubtaskType::Interact, prisoner)}));
}

// A task for the whole group, so no name is put into the title. The door to open is that of the
// wardrobe's room, and the second step receives the cells room itself along with all the
// prisoners.
BuiltTask ChangeClothesTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners,
                                                            const TaskGeneratorDeps& deps) const {
    const TaskConfig& config = deps.tasksConfig->changeClothesTaskConfig;
    CellsRoomController& room = deps.prisonController->CellRoomController();
    return Stepped(
        config, prisoners,
        {Make<OpenDoorStep>(config.subTasksTitles.at(0), SubtaskType::Interact, room.WardrobeObject().RoomDoor()),
         Make<ChangeClothesStep>(config.subTasksTitles.at(1), SubtaskType::Interact, prisoners, room,
                                 *deps.playerObjectsInteractor, /*activateSmellEffect=*/true,
                                 /*isSubscribeOnCreate=*/false)},
        2);
}

// One step covers the whole need. Its marker is on the paper shelf, where the player has to go
// first, while the prisoner it serves is passed separately.
BuiltTask ToiletTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const {
    const TaskConfig& config = deps.tasksConfig->toiletTaskConfig;
    Prisoner& prisoner = *prisoners[0];
    OffScreenTarget* shelf = deps.inventoryController->PaperShelf().OffScreenTarget();
    return Named(
        Stepped(config, prisoners,
                {Make<BringPaperStep>(WithPrisonerName(config.subTasksTitles.at(0), prisoner), SubtaskType::Interact,
                                      shelf, prisoner, *deps.playerObjectsInteractor)}));
}

// Needs nothing from the inventory, unlike the other toilet task: it is done with the single step
// that also opens the rest task.
BuiltTask ToiletPeeTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners,
                                                        const TaskGeneratorDeps& deps) const {
    const TaskConfig& config = deps.tasksConfig->toiletPeeTaskConfig;
    return Named(Stepped(config, prisoners,
                         {Make<ToCellStep>(config.subTasksTitles.at(0), SubtaskType::Interact, *prisoners[0])}));
}

// Starts with the same step as ToiletPeeTaskBuilder and adds the closing of the cell. The order
// matters, since the cell is to be closed on a prisoner who is already inside.
BuiltTask RestTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const {
    const TaskConfig& config = deps.tasksConfig->restTaskConfig;
    return Named(Stepped(config, prisoners,
                         {Make<ToCellStep>(config.subTasksTitles.at(0), SubtaskType::Interact, *prisoners[0]),
                          Make<CloseCellStep>(config.subTasksTitles.at(1), SubtaskType::Interact, *prisoners[0])}));
}

// The group is moved between two rooms, so the first step takes both ends: the collection area
// belongs to the yard, and the kitchen is the target room.
BuiltTask FoodTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const {
    const TaskConfig& config = deps.tasksConfig->eatTaskConfig;
    KitchenRoomController& kitchen = deps.prisonController->KitchenRoomController();
    PrisonersCollectionArea& area = deps.prisonController->YardRoomController().ToKitchenCollectionArea();
    // The markers follow the steps: first the door out of the collection area, then the trays in
    // the kitchen. Both steps get the full list of prisoners, because everyone has to arrive and
    // be fed.
    return Stepped(
        config, prisoners,
        {Make<TransitionStep>(config.subTasksTitles.at(0), SubtaskType::Interact, area.TargetDoor().OffScreenTarget(),
                              prisoners, area, kitchen),
         Make<FeedPrisonersStep>(config.subTasksTitles.at(1), SubtaskType::Interact, kitchen.TraysOffScreenTarget(),
                                 prisoners, kitchen, *deps.playerObjectsInteractor)});
}

// The parcel travels from the prisoner to the post box. GetParcelStep is therefore marked at the
// objects target on the prisoner, and SendParcelStep is given the box. WaitingParcelTaskBuilder
// runs the other way and uses the same first step with its marker on the box.
BuiltTask SendParcelTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners,
                                                         const TaskGeneratorDeps& deps) const {
    const TaskConfig& config = deps.tasksConfig->sendParcelTaskConfig;
    Prisoner& prisoner = *prisoners[0];
    PostBox& postBox = *deps.prisonController->PostBox();
    return Named(Stepped(config, prisoners,
                         {Make<GetParcelStep>(WithPrisonerName(config.subTasksTitles.at(0), prisoner),
                                              SubtaskType::Take, prisoner.Interactor().objectsOffScreenTarget, prisoner,
                                              *deps.playerObjectsInteractor, postBox),
                          Make<SendParcelStep>(config.subTasksTitles.at(1), SubtaskType::Take, postBox,
                                               *deps.playerObjectsInteractor)}));
}

// The parcel travels from the post box to the prisoner. His name goes into the second label here,
// not the first, because the second is the step in which he is handed something.
BuiltTask WaitingParcelTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners,
                                                            const TaskGeneratorDeps& deps) const {
    const TaskConfig& config = deps.tasksConfig->waitingParcelTaskConfig;
    Prisoner& prisoner = *prisoners[0];
    PostBox& postBox = *deps.prisonController->PostBox();
    // The steps are listed apart because they do not go through Stepped.
    const PrisonTaskSteps steps{
        Make<GetParcelStep>(config.subTasksTitles.at(0), SubtaskType::Take, postBox.OffScreenTarget(), prisoner,
                            *deps.playerObjectsInteractor, postBox),
        Make<GivePickableObjectStep>(WithPrisonerName(config.subTasksTitles.at(1), prisoner), SubtaskType::Interact,
                                     prisoner.Interactor().objectsOffScreenTarget, prisoner,
                                     *deps.playerObjectsInteractor)};
    // WaitingParcelTask takes the one prisoner instead of the list, and also the player's
    // interactor, which a SteppedPrisonersTask is not given. Named still applies, as it needs only
    // a title and a first prisoner.
    return Named(Make<WaitingParcelTask>(config, prisoner, *deps.playerObjectsInteractor, steps));
}

// Shaving takes place behind the shower room's door, so this task opens the same door as the
// shower task. It serves one prisoner, with a single razor from the inventory, and names him in
// the title and in the second label.
BuiltTask ShaveTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const {
    const TaskConfig& config = deps.tasksConfig->shaveTaskConfig;
    Prisoner& prisoner = *prisoners[0];
    return Named(
        Stepped(config, prisoners,
                {Make<OpenDoorStep>(config.subTasksTitles.at(0), SubtaskType::Interact,
                                    deps.prisonController->ShowerRoomController().Door()),
                 Make<GiveRazorStep>(WithPrisonerName(config.subTasksTitles.at(1), prisoner), SubtaskType::Interact,
                                     prisoner, *deps.inventoryController->Razor(), *deps.playerObjectsInteractor)},
                2));
}

// Serves a group, so the equipment step gets the room's queue as well as the prisoners, and two
// shelves to supply them from: shampoo and towels. The title stays without a name.
BuiltTask ShowerTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const {
    const TaskConfig& config = deps.tasksConfig->showerTaskConfig;
    ShowerRoomController& room = deps.prisonController->ShowerRoomController();
    InventoryController& inventory = *deps.inventoryController;
    // Both steps carry the first label.
    return Stepped(config, prisoners,
                   {Make<OpenDoorStep>(config.subTasksTitles.at(0), SubtaskType::Interact, room.Door()),
                    Make<GiveShowerEquipmentStep>(config.subTasksTitles.at(0), SubtaskType::Interact, prisoners,
                                                  *deps.playerObjectsInteractor, room.QueueController(),
                                                  inventory.ShampooShelf(), inventory.TowelsShelf())},
                   2);
}

// Supplies the game console and its discs. The device and the shelf must be changed as a pair,
// since MediaTask puts them into one step without comparing them.
BuiltTask GameTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const {
    InventoryController& inventory = *deps.inventoryController;
    return MediaTask(deps.tasksConfig->gameTaskConfig, prisoners, deps, inventory.GameConsole(),
                     inventory.GameDiscsShelf());
}

// Same course as the game task, with the DVD player, its own shelf and its own labels.
BuiltTask FilmTaskBuilder::CreateTaskWithPrisoners(const Prisoners& prisoners, const TaskGeneratorDeps& deps) const {
    InventoryController& inventory = *deps.inventoryController;
    return MediaTask(deps.tasksConfig->filmTaskConfig, prisoners, deps, inventory.DvdPlayer(),
                     inventory.DvdDiscsShelf());
}
