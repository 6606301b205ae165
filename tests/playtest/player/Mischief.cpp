#include "tests/playtest/player/Mischief.h"

#include <array>
#include <vector>

#include "characters/combat/PrisonerCombatController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "platform/application/Application.h"
#include "platform/core/Lists.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"
#include "player/combat/PlayerCombatController.h"
#include "player/devices/MainGatesLever.h"
#include "player/interaction/CommandData.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/PickableObject.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIRegularButton.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/doors/Door.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/PrisonController.h"

namespace Playtest {

Mischief::Mischief(const PlayedGame& game, Controls& controls, Walker& walker, Chores& chores, const Sight& sight,
                   RandomStream& random)
    : _game(game),
      _controls(controls),
      _walker(walker),
      _chores(chores),
      _sight(sight),
      _random(random),
      _nextTime(Time::Now() + 5) {}

bool Mischief::Run() {
    if (Time::Now() < _nextTime) return false;
    constexpr std::array pranks{&Mischief::ThrowSomething, &Mischief::ThrowSomething, &Mischief::GiveAnything,
                                &Mischief::HitBystander,   &Mischief::HitBystander,   &Mischief::LoseFight,
                                &Mischief::ShutDoor,       &Mischief::ShutDoor,       &Mischief::WanderOff,
                                &Mischief::TapAtRandom,    &Mischief::OpenScreen,     &Mischief::SendToWork,
                                &Mischief::PullLever};
    std::invoke(AnyOf(pranks), this);
    _nextTime = Time::Now() + _random.Range(10.0f, 45.0f);
    return true;
}

void Mischief::ThrowSomething() {
    if (!_game.hands.PickedObject()) TakeAnything();
    const Vec2 swing{_random.Range(-9.0f, 9.0f), _random.Range(-2.0f, 4.0f)};
    for (int frame = 0; frame < 15; ++frame, _controls.Frame()) _controls.Turn(_game, swing);
    _walker.EmptyHands();
}

void Mischief::GiveAnything() {
    if (!_game.hands.PickedObject() && !TakeAnything()) return;
    if (const Prisoner* prisoner = AnyPrisoner()) _walker.Use(prisoner->Interactor(), CommandType::Give);
}

void Mischief::HitBystander() {
    const Ref<Prisoner> victim = AnyPrisoner();
    for (int blows = _random.Range(1, 3); blows > 0 && victim && _chores.Strike(*victim); --blows) _controls.Wait(0.7f);
}

void Mischief::LoseFight() {
    if (const Prisoner* prisoner = AnyPrisoner()) _chores.LoseFightWith(*prisoner);
}

void Mischief::ShutDoor() {
    std::vector<Door*> open = _game.doors;
    std::erase_if(open, [this](const Door* door) { return !door->IsOpen() || !_sight.Sees(door->Node()); });
    if (const Door* door = AnyOf(open)) _walker.SetDoor(*door, false);
}

void Mischief::WanderOff() {
    if (const Prisoner* prisoner = AnyPrisoner()) _walker.WalkTo(prisoner->Node().Position());
    _controls.Wait(_random.Range(0.0f, 15.0f));
}

void Mischief::TapAtRandom() {
    _controls.LetGo();
    for (int taps = _random.Range(3, 20); taps > 0; --taps)
        _controls.Tap(Screen::Size() * Vec2{_random.Value(), _random.Value()});
}

void Mischief::OpenScreen() {
    const GUIHUDView& hud = _game.hud;
    const std::array buttons{&hud.BuildingsButton(), &hud.ShopButton(), &hud.TargetButton(), &hud.SettingsButton()};
    // A second one while the first is still coming in.
    _controls.Press(*AnyOf(buttons));
    _controls.Press(*AnyOf(buttons));
}

void Mischief::SendToWork() {
    if (const Prisoner* prisoner = AnyPrisoner()) _walker.Use(prisoner->Interactor(), CommandType::Work);
}

void Mischief::PullLever() {
    const MainGatesLever& lever = _game.prison.CellRoomController().MainGatesLever();
    _walker.Use(lever, lever.IsOpened() ? CommandType::CloseCells : CommandType::OpenCells);
}

/// More often than not, one who is marked.
Prisoner* Mischief::AnyPrisoner() {
    std::vector<Prisoner*> marked;
    const std::vector<OffScreenTarget*> lit = _sight.LitMarkers();
    for (const Ref<Prisoner>& prisoner : _game.Prisoners()) {
        if (Contains(lit, prisoner->Interactor().ObjectsOffScreenTarget())) marked.push_back(prisoner);
    }
    if (!marked.empty() && _random.Value() < 0.6f) return AnyOf(marked);
    return AnyOf(_sight.PrisonersInView());
}

bool Mischief::TakeAnything() {
    const PickableObject* object = AnyOf(_sight.ThingsInView(15));
    return object && _walker.Use(*object, CommandType::Take);
}

} // namespace Playtest
