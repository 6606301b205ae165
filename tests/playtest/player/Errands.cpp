#include "tests/playtest/player/Errands.h"

#include <algorithm>
#include <array>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "characters/staff/NPCInteractor.h"
#include "characters/yard/PrisonerChillingState.h"
#include "foundation/data/DataProvider.h"
#include "foundation/tracking/MovementTracker.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "player/interaction/CommandData.h"
#include "player/interaction/IInteractableObject.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "tests/playtest/player/Chores.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIRegularButton.h"
#include "ui/rewards/GUIMoneyPanel.h"
#include "ui/taskcard/GUITaskPanel.h"
#include "world/armory/ArmoryWeapon.h"
#include "world/construction/BuildPin.h"
#include "world/construction/BuildingsController.h"
#include "world/doors/Door.h"
#include "world/doors/Locker.h"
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
#include "world/workshop/FactoryState.h"

namespace Playtest {

Errands::Errands(const PlayedGame& game, Controls& controls, Walker& walker, Chores& chores, const Sight& sight,
                 RandomStream& random)
    : _game(game),
      _controls(controls),
      _walker(walker),
      _chores(chores),
      _sight(sight),
      _random(random),
      _workshop(*game.root.factoryController),
      _staff(Scene::FindAll<NPCInteractor>(Search::IncludeInactive)) {
    for (const auto& [interval, run] : {std::pair{15.0f, &Errands::Build},
                                        {20.0f, &Errands::Admit},
                                        {45.0f, &Errands::CollectProducts},
                                        {300.0f, &Errands::LookIntoTheWorkshop},
                                        {200.0f, &Errands::SendSomebodyToWork},
                                        {220.0f, &Errands::TakeUpAnOffer},
                                        {190.0f, &Errands::OpenAScreen},
                                        {700.0f, &Errands::PeekAtPanels},
                                        {1500.0f, &Errands::LoseAFight}}) {
        _errands.push_back({interval, run, Time::Now() + interval});
    }
}

bool Errands::Run() {
    // Having failed at one, he turns to the card for a while; and what he could not get at he leaves alone for
    // longer each time.
    constexpr float RestAfterFailing = 60;
    // The wait doubles with each failure in a row, up to 16 times the interval.
    constexpr int MostDoublings = 4;
    if (Time::Now() < _restUntil) return false;
    for (Errand& errand : _errands) {
        if (Time::Now() < errand.nextTime) continue;
        const int timesGivenUp = _walker.TimesGivenUp();
        const bool wasNeeded = std::invoke(errand.run, this);
        const bool hasFailed = _walker.TimesGivenUp() > timesGivenUp;
        errand.timesFailed = hasFailed ? std::min(errand.timesFailed + 1, MostDoublings) : 0;
        const int wait = 1 << errand.timesFailed;
        errand.nextTime = Time::Now() + (wasNeeded ? errand.interval * wait : 5);
        if (hasFailed) _restUntil = Time::Now() + RestAfterFailing;
        if (wasNeeded) return true;
    }
    return false;
}

// A pin floats over each building site, and sparkles while he can afford it: he goes to one that he saw sparkle.
bool Errands::Build() {
    for (const BuildPin* pin : _sight.PinsSeenSparkling()) {
        _walker.Use(*pin, CommandType::Build);
        return true;
    }
    return false;
}

// An officer who has something to say has a marker over him.
bool Errands::Admit() {
    for (const NPCInteractor* officer : _staff) {
        if (!_sight.IsLit(officer->offScreenTarget)) continue;
        _walker.Use(*officer, CommandType::Talk);
        return true;
    }
    return false;
}

bool Errands::CollectProducts() {
    for (const FactoryMachine* machine : _workshop.factories) {
        if (!_sight.WasSeenFull(*machine)) continue;
        _walker.Use(*machine, CommandType::Take);
        return true;
    }
    return false;
}

// He knows where the machines stand, but not how they are doing until he sees them.
bool Errands::LookIntoTheWorkshop() {
    for (const FactoryMachine* machine : _workshop.factories) {
        // Until it is built its door's lock panel says that it will not open; he goes and reads it.
        const PrisonRoom* room = machine->Node().FindInParents<PrisonRoom>();
        const Door* door = room ? &room->Door() : nullptr;
        if (door) {
            const std::optional<DoorSeen> seen = _sight.DoorAsSeen(*door);
            if (!seen) return _walker.Approach(door->Locker(), 2.5f);
            if (!seen->isOpen && !seen->willOpen) return false;
        }
        if (machine->Node().IsActive() && !_sight.Sees(machine->Node())) return _walker.Approach(*machine, 2.5f);
    }
    return false;
}

bool Errands::SendSomebodyToWork() {
    const bool isMachineFree = std::ranges::any_of(
        _workshop.factories, [this](const FactoryMachine* machine) { return _sight.WasSeenFree(*machine); });
    const Prisoner* prisoner = isMachineFree ? IdleInYard() : nullptr;
    return prisoner && _walker.Use(prisoner->Interactor(), CommandType::Work);
}

bool Errands::TakeUpAnOffer() {
    switch (_offersTried++ % 7) {
        case 0: return Try(Any<RewardableMoney>());
        case 1: return Try(Any<IncomeObject>());
        case 2: return Try(Any<ArmoryWeapon>());
        case 3: return Try(Any<StatueObject>());
        case 4: return Try(AnyOn(Any<RewardableWardrobeShelf>()));
        case 5: return Try(AnyOn(Any<RewardableShelf>()));
        default: return Try(Any<CookPoster>());
    }
}

bool Errands::OpenAScreen() {
    const GUIHUDView& hud = _game.hud;
    const std::array buttons{&hud.BuildingsButton(), &hud.ShopButton(), &hud.TargetButton(), &hud.SettingsButton()};
    return _controls.Press(*buttons[_screensOpened++ % buttons.size()]);
}

bool Errands::PeekAtPanels() {
    const std::array<const Component*, 2> handles{_game.hud.moneyPanel, _game.hud.taskPanel};
    if (!CanPress(*handles[0]) || !CanPress(*handles[1])) return false;
    for (const Component* handle : handles) {
        // One tap slides its panel in, and the next out again.
        for (int tap = 0; tap < 2 && _controls.Press(*handle); ++tap) _controls.Wait(1);
    }
    return true;
}

bool Errands::LoseAFight() {
    const Prisoner* prisoner = IdleInYard();
    return prisoner && _chores.LoseFightWith(_sight.PersonOf(*prisoner));
}

Prisoner* Errands::IdleInYard() const {
    if (_game.Room() != &_game.prison.YardRoomController()) return nullptr;
    for (Prisoner* prisoner : _sight.PrisonersInView()) {
        if (!_sight.HasBubble(*prisoner) && _sight.IsStandingAbout(*prisoner)) return prisoner;
    }
    return nullptr;
}

bool Errands::Try(const Component* thing) {
    const Ref<const Component> offer = thing;
    if (!offer || !_walker.EmptyHands() || !offer) return false;
    // What it offers the action button shows once he aims at it.
    if (!_walker.Approach(*offer)) return true;
    _controls.Frame();
    const std::vector<CommandType> commands = _controls.ShownCommands(_game);
    if (offer && !commands.empty()) _walker.Use(*offer, commands.front());
    return true;
}

template <class Thing>
const Component* Errands::Any() {
    std::vector<Thing*> all = Scene::FindAll<Thing>();
    std::erase_if(all, [this](const Thing* thing) {
        // A shelf is known by what lies on it.
        const Component* part = AnyOn(thing);
        return !_sight.Knows(thing->Node()) && !(part && _sight.Knows(part->Node()));
    });
    return all.empty() ? nullptr : all[_random.Range(0, Count(all))];
}

const Component* Errands::AnyOn(const Component* shelf) {
    return shelf ? dynamic_cast<Component*>(shelf->Node().FindInChildren<IInteractableObject>()) : nullptr;
}

} // namespace Playtest
