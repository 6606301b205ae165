/*
 * Turns what the player's Sight remembers into targets that his errands can aim at. Nearly every
 * answer starts from objects of the game and keeps those that Sight says he has seen, finds lit or
 * knows, so an errand gets no target merely because it exists in the scene. The workshop's door
 * and floor are the exception: they come from the floor plan and need no sighting. Apart from the
 * list of officers, gathered once at construction, nothing is stored here, and each call reads
 * Sight afresh. An empty Aimable, list or optional means that there is nothing to go for.
 */
#include "tests/playtest/player/SightOfErrands.h"

#include <algorithm>

#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "characters/staff/NPCInteractor.h"
#include "foundation/tracking/MovingDetector.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/math/Shapes.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "player/interaction/IInteractableObject.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIRegularButton.h"
#include "ui/rewards/GUIMoneyPanel.h"
#include "ui/taskcard/GUITaskPanel.h"
#include "world/armory/ArmoryWeapon.h"
#include "world/construction/BuildPin.h"
#include "world/doors/Door.h"
#include "world/features/CookPoster.h"
#include "world/inventory/RewardableShelf.h"
#include "world/rewards/IncomeObject.h"
#include "world/rewards/RewardableMoney.h"
#include "world/rewards/StatueObject.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/PrisonRoom.h"
#include "world/rooms/YardRoomController.h"
#include "world/startup/GameInitializeController.h"
#include "world/wardrobe/ClothesShelf.h"
#include "world/workshop/FactoryController.h"
#include "world/workshop/FactoryMachine.h"

namespace Playtest {

namespace {

/// What lies on a shelf, by which a shelf is known.
const Component* AnyOn(const Component* shelf) {
    // The search yields an interface, so the cast crosses over to the Component that implements
    // it. A null shelf or one with nothing on it gives null.
    return shelf ? dynamic_cast<Component*>(shelf->Node().FindInChildren<IInteractableObject>()) : nullptr;
}

// Picks at random among the known objects of one type. For a shelf the target is the thing lying
// on it, not the shelf.
template <class Thing>
Aimable AnyKnown(const Sight& sight, RandomStream& random, bool isShelf) {
    std::vector<Thing*> all = Scene::FindAll<Thing>();
    // Knowing either the object or the first interactable part under it is enough, so a shelf
    // counts as known through what was seen lying on it.
    std::erase_if(all, [&](const Thing* thing) {
        const Component* part = AnyOn(thing);
        return !sight.Knows(thing->Node()) && !(part && sight.Knows(part->Node()));
    });
    // Leaves before the draw, since an empty list has no index to pick; the random stream is then
    // not advanced.
    if (all.empty()) return {};
    const Component* chosen = all[random.Range(0, Count(all))];
    return isShelf ? Aimable(AnyOn(chosen)) : Aimable(chosen);
}

/// The room that the workshop's machines stand in: the floor plan shows the workshop, built or not.
const PrisonRoom* Workshop(const PlayedGame& game) {
    // The room is reached by climbing from the first machine to its parent room, so a workshop
    // without machines has no room here, and callers must expect null.
    const FactoryController* workshop = game.root.factoryController;
    if (!workshop || workshop->factories.empty()) return nullptr;
    return workshop->factories.front()->Node().FindInParents<PrisonRoom>();
}

} // namespace

// Inactive officers are gathered too, so one who is switched on later is already in the list. The
// pointers are plain ones, so the officers have to outlive this object.
SightOfErrands::SightOfErrands(const PlayedGame& game, const Sight& sight)
    : _game(game), _sight(sight), _staff(Scene::FindAll<NPCInteractor>(Search::IncludeInactive)) {}

std::vector<Aimable> SightOfErrands::PinsSeenSparkling() const {
    std::vector<Aimable> pins;
    for (const BuildPin* pin : _sight.PinsSeenSparkling()) pins.emplace_back(pin);
    return pins;
}

std::vector<Aimable> SightOfErrands::OfficersCalling() const {
    std::vector<Aimable> officers;
    for (const NPCInteractor* officer : _staff) {
        // The marker decides, but the target handed out is the officer who carries it.
        if (_sight.IsLit(officer->offScreenTarget)) officers.emplace_back(officer);
    }
    return officers;
}

std::vector<Aimable> SightOfErrands::MachinesSeenFull() const {
    std::vector<Aimable> full;
    // Relies on the workshop's controller being there; with no machines the result is simply
    // empty.
    for (const FactoryMachine* machine : _game.root.factoryController->factories) {
        if (_sight.WasSeenFull(*machine)) full.emplace_back(machine);
    }
    return full;
}

bool SightOfErrands::HasSeenAMachineFree() const {
    return std::ranges::any_of(_game.root.factoryController->factories,
                               [this](const FactoryMachine* machine) { return _sight.WasSeenFree(*machine); });
}

Aimable SightOfErrands::WorkshopDoor() const {
    const PrisonRoom* room = Workshop(_game);
    // Without a room the answer is an empty Aimable, which a caller has to test before walking to
    // it.
    return room ? Aimable(room->Door()) : Aimable();
}

std::optional<Vec3> SightOfErrands::WorkshopFloor() const {
    const PrisonRoom* room = Workshop(_game);
    if (!room) return std::nullopt;
    // The room's own volume comes first, before any annexes that count as part of it.
    for (const MovingDetectorCollider* volume : room->Node().FindAllInChildren<MovingDetectorCollider>()) {
        // Volumes without a collider are passed over. The first one that has any settles the
        // answer: the centre of its first box, flattened and then moved to walkable ground within
        // 3 units. If no such ground is near, the other volumes are not tried.
        const std::vector<Collider*> boxes = volume->Node().FindAll<Collider>();
        if (!boxes.empty()) return NavMesh::SamplePosition(Math::Flat(boxes.front()->WorldBounds().Center()), 3);
    }
    return std::nullopt;
}

std::optional<Bystander> SightOfErrands::IdleInYard() const {
    // Where he stands he knows by the room's look.
    if (_game.Room() != &_game.prison.YardRoomController()) return std::nullopt;
    // The first prisoner who passes both tests is taken. He is returned under two names, the
    // interactor to aim at and Sight's handle, and both must mean the same man.
    for (const Prisoner* prisoner : _sight.PrisonersInView()) {
        if (!_sight.HasBubble(*prisoner) && _sight.IsStandingAbout(*prisoner))
            return Bystander{prisoner->Interactor(), _sight.PersonOf(*prisoner)};
    }
    return std::nullopt;
}

Aimable SightOfErrands::AnyOffer(OfferKind kind, RandomStream& random) const {
    // The last argument is true just for the two kinds that are shelves, where he has to aim at
    // the goods. A new kind of offer needs its own case, or it falls through to the empty result
    // below.
    switch (kind) {
        case OfferKind::Money: return AnyKnown<RewardableMoney>(_sight, random, false);
        case OfferKind::Income: return AnyKnown<IncomeObject>(_sight, random, false);
        case OfferKind::Weapon: return AnyKnown<ArmoryWeapon>(_sight, random, false);
        case OfferKind::Statue: return AnyKnown<StatueObject>(_sight, random, false);
        case OfferKind::Clothes: return AnyKnown<RewardableWardrobeShelf>(_sight, random, true);
        case OfferKind::ShelfReward: return AnyKnown<RewardableShelf>(_sight, random, true);
        case OfferKind::CookPoster: return AnyKnown<CookPoster>(_sight, random, false);
    }
    return {};
}

std::vector<const Component*> SightOfErrands::ScreenButtons() const {
    const GUIHUDView& hud = _game.hud;
    // These are addresses of the HUD's own buttons, so they hold only as long as the HUD does.
    return {&hud.BuildingsButton(), &hud.ShopButton(), &hud.TargetButton(), &hud.SettingsButton()};
}

std::vector<const Component*> SightOfErrands::PanelHandles() const {
    return {_game.hud.moneyPanel, _game.hud.taskPanel};
}

} // namespace Playtest
