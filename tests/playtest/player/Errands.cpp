#include "tests/playtest/player/Errands.h"

#include <algorithm>
#include <functional>

#include "platform/core/Time.h"
#include "tests/playtest/player/Chores.h"

namespace Playtest {

Errands::Errands(const PlayedGame& game, Controls& controls, Walker& walker, Chores& chores, const Sight& sight,
                 RandomStream& random)
    : _game(game),
      _controls(controls),
      _walker(walker),
      _chores(chores),
      _seen(game, sight),
      _way(game, sight),
      _random(random) {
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
    for (const Aimable& pin : _seen.PinsSeenSparkling()) {
        _walker.Use(pin, CommandType::Build);
        return true;
    }
    return false;
}

// An officer who has something to say has a marker over him.
bool Errands::Admit() {
    for (const Aimable& officer : _seen.OfficersCalling()) {
        _walker.Use(officer, CommandType::Talk);
        return true;
    }
    return false;
}

bool Errands::CollectProducts() {
    for (const Aimable& machine : _seen.MachinesSeenFull()) {
        _walker.Use(machine, CommandType::Take);
        return true;
    }
    return false;
}

// He knows where the workshop is, but not what stands in it or how it is doing until he sees it.
bool Errands::LookIntoTheWorkshop() {
    // Until it is built its door's lock panel says that it will not open; he goes and reads it.
    const Aimable door = _seen.WorkshopDoor();
    if (!door) return false;
    const std::optional<DoorSeen> seen = _way.AsSeen(door);
    if (!seen) return _walker.Approach(_way.LockOf(door), 2.5f);
    if (!seen->isOpen && !seen->willOpen) return false;
    const std::optional<Vec3> floor = _seen.WorkshopFloor();
    if (!floor || !_walker.WalkTo(*floor)) return floor.has_value();
    for (int frame = 0; frame < 90 && _way.IsFree(); ++frame, _controls.Frame()) _controls.Turn(_game, {4, 0});
    return true;
}

bool Errands::SendSomebodyToWork() {
    const std::optional<Bystander> idle = _seen.HasSeenAMachineFree() ? _seen.IdleInYard() : std::nullopt;
    return idle && _walker.Use(idle->handle, CommandType::Work);
}

bool Errands::TakeUpAnOffer() {
    constexpr OfferKind Kinds[] = {OfferKind::Money,   OfferKind::Income,      OfferKind::Weapon,    OfferKind::Statue,
                                   OfferKind::Clothes, OfferKind::ShelfReward, OfferKind::CookPoster};
    return Try(_seen.AnyOffer(Kinds[_offersTried++ % std::size(Kinds)], _random));
}

bool Errands::OpenAScreen() {
    const std::vector<const Component*> buttons = _seen.ScreenButtons();
    return _controls.Press(*buttons[_screensOpened++ % buttons.size()]);
}

bool Errands::PeekAtPanels() {
    const std::vector<const Component*> handles = _seen.PanelHandles();
    if (!std::ranges::all_of(handles, [](const Component* handle) { return CanPress(*handle); })) return false;
    for (const Component* handle : handles) {
        // One tap slides its panel in, and the next out again.
        for (int tap = 0; tap < 2 && _controls.Press(*handle); ++tap) _controls.Wait(1);
    }
    return true;
}

bool Errands::LoseAFight() {
    const std::optional<Bystander> idle = _seen.IdleInYard();
    return idle && _chores.LoseFightWith(idle->person);
}

bool Errands::Try(const Aimable& offer) {
    if (!offer || !_walker.EmptyHands() || !offer) return false;
    // What it offers the action button shows once he aims at it.
    if (!_walker.Approach(offer)) return true;
    _controls.Frame();
    const std::vector<CommandType> commands = _controls.ShownCommands(_game);
    if (offer && !commands.empty()) _walker.Use(offer, commands.front());
    return true;
}

} // namespace Playtest
