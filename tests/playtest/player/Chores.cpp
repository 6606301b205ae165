#include "tests/playtest/player/Chores.h"

#include <algorithm>
#include <optional>

#include "characters/combat/IFighter.h"
#include "characters/combat/PrisonerCombatController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/staff/NPCInteractor.h"
#include "foundation/data/records/FoodData.h"
#include "foundation/tracking/MovementTracker.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/core/Lists.h"
#include "platform/core/Time.h"
#include "platform/input/Key.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "player/combat/PlayerCombatController.h"
#include "player/devices/DiscDevice.h"
#include "player/devices/FoodTableFoodView.h"
#include "player/devices/MainGatesLever.h"
#include "player/devices/Pulpit.h"
#include "player/interaction/CommandData.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/Disc.h"
#include "player/objects/PickableObject.h"
#include "player/objects/Supplies.h"
#include "player/objects/Tray.h"
#include "tasks/controller/TasksController.h"
#include "tasks/healup/DiseaseType.h"
#include "tasks/healup/GiveMedicineStep.h"
#include "tasks/kitchen/FeedPrisonersStep.h"
#include "tasks/media/InsertDiscStep.h"
#include "tasks/model/PrisonTask.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/model/PrisonersTask.h"
#include "tasks/post/GetParcelStep.h"
#include "tasks/post/SendParcelStep.h"
#include "tasks/release/TransferAndSignOutStep.h"
#include "tasks/rest/CellSteps.h"
#include "tests/playtest/player/Routes.h"
#include "ui/hud/GUIActionButton.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/doors/Door.h"
#include "world/facilities/PostBox.h"
#include "world/inventory/InventoryController.h"
#include "world/inventory/Shelf.h"
#include "world/kitchen/FoodTable.h"
#include "world/kitchen/KitchenWindowsController.h"
#include "world/kitchen/TraysController.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/PrisonRoom.h"
#include "world/rooms/YardRoomController.h"
#include "world/wardrobe/ClothesObject.h"
#include "world/wardrobe/ClothesShelf.h"

namespace Playtest {

namespace {

/// Seconds that a prisoner stands at a door before the player takes pity on him.
constexpr float DoorPatience = 8;
constexpr float StrikingDistance = 1.1f;

Prisoner* FirstPrisonerOf(const PrisonTask& task) {
    const auto prisoners = dynamic_cast<const PrisonersTask&>(task).GetPrisoners();
    return prisoners.empty() ? nullptr : prisoners.front().Get();
}

bool IsRightFor(const PickableObject& object, const Prisoner& prisoner) {
    const auto* medicine = dynamic_cast<const Medical*>(&object);
    return !medicine || medicine->Type() == CureFor(prisoner.HasNeed(NeedsTypes::HeadHealUp) ? DiseaseType::Head
                                                                                             : DiseaseType::Stomach);
}

bool IsLyingAbout(const PickableObject& object) {
    const CollectableObjectState state = object.CurrentState();
    return object.Node().IsActive() && object.IsInteractable() &&
           (state == CollectableObjectState::Ready || state == CollectableObjectState::Leaved);
}

} // namespace

Chores::Chores(const PlayedGame& game, Controls& controls, Walker& walker)
    : _game(game),
      _controls(controls),
      _walker(walker),
      _shelves(Scene::FindAll<Shelf>(Search::IncludeInactive)),
      _staff(Scene::FindAll<NPCInteractor>(Search::IncludeInactive)) {}

bool Chores::Fight() {
    const Prisoner* opponent = NextOpponent();
    if (opponent) Strike(*opponent);
    return opponent != nullptr;
}

bool Chores::Strike(const Prisoner& prisoner) {
    const Ref<const PrisonerInteractor> target = prisoner.Interactor();
    if (!_walker.SetWeaponDrawn(true) || !target || !_walker.Approach(*target, StrikingDistance)) return false;
    if (_game.hands.CanUseHands()) _controls.Press(_game.hud.ActionButton(), Key::E);
    return true;
}

bool Chores::LoseFightWith(const Prisoner& prisoner) {
    if (!Strike(prisoner) || !_controls.WaitUntil([this] { return _game.combat.HasEnemies(); }, 1)) return false;
    _controls.WaitUntil([this] { return !_game.combat.HasEnemies(); }, 90);
    return _game.combat.IsDefeat();
}

Prisoner* Chores::NextOpponent() const {
    Prisoner* nearest = nullptr;
    const auto distanceTo = [this](const Prisoner* prisoner) {
        return glm::distance(prisoner->Node().Position(), _game.Feet());
    };
    const PrisonTask* head = _game.tasks.HeadTask();
    if (!_game.combat.HasEnemies() && (!head || head->TaskCategory() != TaskCategory::Fighting)) return nullptr;
    const Fighters enemies = _game.combat.EnemyList();
    for (const Ref<Prisoner>& prisoner : _game.Prisoners()) {
        const IFighter* fighter = &prisoner->CombatController();
        const bool isWanted =
            Contains(enemies, fighter) || prisoner->Interactor().CombatTargetOffScreenTarget()->IsVisible();
        if (isWanted && (!nearest || distanceTo(prisoner) < distanceTo(nearest))) nearest = prisoner;
    }
    return nearest;
}

bool Chores::WorkOnTasks() {
    auto tasks = _game.tasks.ActiveTasks();
    std::ranges::stable_partition(tasks, [this](const auto& task) { return IsCarryingFor(*task); });
    // Held by a `Ref`, so that the tasks go with the scene even if that ends in the middle of a move.
    const std::vector<Ref<PrisonTask>> order(tasks.begin(), tasks.end());
    tasks.clear();
    return std::ranges::any_of(
        order, [this](const Ref<PrisonTask>& task) { return task && !task->HasEnded() && WorkOn(*task); });
}

bool Chores::OpenDoorForSomebody() {
    for (const Ref<Prisoner>& prisoner : _game.Prisoners()) {
        const std::optional<Vec3> destination = prisoner->Agent().HasPath() ? std::nullopt : DestinationOf(*prisoner);
        if (!destination || glm::distance(*destination, prisoner->Node().Position()) < 0.5f) {
            _blockedSince.erase(prisoner->ID());
            continue;
        }
        double& since = _blockedSince.try_emplace(prisoner->ID(), Time::Now()).first->second;
        if (Time::Now() - since < DoorPatience) continue;
        since = Time::Now();
        if (const Door* door = DoorInTheWay(_game, prisoner->Node().Position(), *destination))
            return _walker.SetDoor(*door, true);
    }
    return false;
}

// No move is followed by another look at the task: it may be gone by then.
bool Chores::WorkOn(const PrisonTask& task) {
    const PrisonTaskStep& step = task.CurrentStep();
    if (dynamic_cast<const FeedPrisonersStep*>(&step)) return ServeMeal();
    if (dynamic_cast<const TransferAndSignOutStep*>(&step)) {
        for (const Ref<Prisoner>& prisoner : dynamic_cast<const PrisonersTask&>(task).GetPrisoners()) {
            if (prisoner->Interactor().CanBeReleased()) return _walker.Use(prisoner->Interactor(), CommandType::Talk);
        }
    }
    const OffScreenTargetList& markers = task.OffScreenTargets();
    return !markers.empty() && markers.front() && FollowMarker(task, *markers.front());
}

bool Chores::FollowMarker(const PrisonTask& task, const OffScreenTarget& marker) {
    const PickableObject* carried = _game.hands.PickedObject();
    if (Prisoner* prisoner = MarkedPrisoner(&marker)) return Serve(task, *prisoner);
    for (const Door* door : _game.doors) {
        if (door->OffScreenTarget() != &marker) continue;
        const bool isToOpen = !dynamic_cast<const CloseCellStep*>(&task.CurrentStep());
        return door->IsOpen() != isToOpen && _walker.SetDoor(*door, isToOpen);
    }
    for (const Shelf* shelf : _shelves) {
        if (shelf->OffScreenTarget() == &marker) return TakeFromShelf(task, *shelf);
    }
    for (const NPCInteractor* officer : _staff) {
        if (officer->offScreenTarget == &marker)
            return _walker.EmptyHands() && _walker.Use(*officer, CommandType::Talk);
    }
    const MainGatesLever& lever = _game.prison.CellRoomController().MainGatesLever();
    if (lever.openOffScreenTarget == &marker) return !lever.IsOpened() && _walker.Use(lever, CommandType::OpenCells);

    const SceneObject& place = marker.Node();
    if (const auto* object = place.FindInParents<PickableObject>()) return IsLyingAbout(*object) && Take(object);
    if (const auto* shelf = place.FindInParents<ClothesShelf>())
        return Take(shelf->containers.front()->FindInChildren<ClothesObject>());
    if (const auto* device = place.FindInParents<DiscDevice>()) return _walker.Use(*device, CommandType::Disk);
    if (const auto* pulpit = place.FindInParents<Pulpit>())
        return pulpit->IsInteractable() && _walker.EmptyHands() &&
               _walker.Use(*pulpit, CommandType::StartRehabilitation);
    if (const auto* postBox = place.FindInParents<PostBox>()) {
        if (!dynamic_cast<const SendParcelStep*>(&task.CurrentStep())) return Take(postBox);
        return carried && _walker.Use(*postBox, CommandType::Give);
    }
    return false;
}

bool Chores::Serve(const PrisonTask& task, Prisoner& prisoner) {
    PrisonerInteractor& receiver = prisoner.Interactor();
    if (dynamic_cast<const GetParcelStep*>(&task.CurrentStep())) {
        // He takes his time to bring it out, and empty hands have to be waiting.
        return Take(&receiver) &&
               _controls.WaitUntil([this] { return _game.hands.PickedObject() || !_game.IsPlayerFree(); }, 4);
    }
    const PickableObject* carried = _game.hands.PickedObject();
    if (dynamic_cast<const GiveMedicineStep*>(&task.CurrentStep()) && (!carried || !IsRightFor(*carried, prisoner))) {
        return TakeFromShelf(task, _game.inventory.MedicineShelf());
    }
    if (!carried) return false;
    if (receiver.CheckCanTakeObject(carried)) return _walker.Use(receiver, CommandType::Give);
    // One who is on his way to where he will ask for it is worth waiting for.
    return prisoner.Agent().HasPath();
}

bool Chores::ServeMeal() {
    KitchenRoomController& kitchen = _game.prison.KitchenRoomController();
    const auto& order = kitchen.KitchenWindowsController().playerWindows->TaskData();
    if (!order) return false;
    const auto* tray = dynamic_cast<const Tray*>(_game.hands.PickedObject());
    if (!tray) return Take(kitchen.TraysController().GetTray());
    if (tray->IsFoodCollected()) return _walker.Use(order->prisoner->Interactor(), CommandType::Give);
    for (const auto& food : tray->CurrentFoodsData()) {
        if (tray->CanPutObjectByType(food->foodType))
            return _walker.Use(*kitchen.FoodTable().GetViewByType(food->foodType), CommandType::Take);
    }
    // It was filled for an order that has gone, and has no room for this one.
    return !tray->CurrentFoodsData().empty() && _walker.EmptyHands();
}

bool Chores::Take(const Component* thing) {
    const Ref<const Component> wanted = thing;
    return wanted && _walker.EmptyHands() && wanted && _walker.Use(*wanted, CommandType::Take);
}

bool Chores::TakeFromShelf(const PrisonTask& task, const Shelf& shelf) {
    const Prisoner* prisoner = FirstPrisonerOf(task);
    for (const SceneObject* slot : shelf.containers) {
        const auto* object = slot->FindInChildren<PickableObject>();
        if (object && IsLyingAbout(*object) && IsRightFor(*object, *prisoner)) return Take(object);
    }
    // A shelf is restocked only behind his back.
    const PrisonRoom& yard = _game.prison.YardRoomController();
    const bool isInYard = _game.Room() == &yard;
    return _walker.WalkTo((isInYard ? _game.prison.CellRoomController() : yard).playerStartPoint->Position());
}

bool Chores::IsCarryingFor(const PrisonTask& task) const {
    const PickableObject* carried = _game.hands.PickedObject();
    if (!carried) return false;
    const PrisonTaskStep* step = &task.CurrentStep();
    if (dynamic_cast<const FeedPrisonersStep*>(step)) return step->IsObjectRequired(*carried);
    if (dynamic_cast<const InsertDiscStep*>(step)) return dynamic_cast<const Disc*>(carried) != nullptr;
    if (dynamic_cast<const SendParcelStep*>(step)) return true;
    const OffScreenTargetList& markers = task.OffScreenTargets();
    return !markers.empty() && MarkedPrisoner(markers.front()) && !dynamic_cast<const GetParcelStep*>(step);
}

Prisoner* Chores::MarkedPrisoner(const OffScreenTarget* marker) const {
    for (const Ref<Prisoner>& prisoner : _game.Prisoners()) {
        if (prisoner->Interactor().ObjectsOffScreenTarget() == marker) return prisoner;
    }
    return nullptr;
}

} // namespace Playtest
