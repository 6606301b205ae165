/*
 * Now and then plays one random prank, drawn from a table and carried through to its end before
 * Run returns. The pranks pick their victims and things from what Sight reports, and act through
 * the walker, the chores or the controls, which run the frames meanwhile. Finding nothing to act
 * on is normal: an empty handle or list just makes the prank shorter.
 */
#include "tests/playtest/player/Mischief.h"

#include <array>
#include <vector>

#include "platform/application/Application.h"
#include "platform/core/Lists.h"
#include "platform/core/Time.h"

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
    // A prank listed twice is twice as likely: throwing comes up 2 times in 13, pulling the lever
    // once.
    constexpr std::array pranks{&Mischief::ThrowSomething, &Mischief::ThrowSomething, &Mischief::GiveAnything,
                                &Mischief::HitBystander,   &Mischief::HitBystander,   &Mischief::LoseFight,
                                &Mischief::ShutDoor,       &Mischief::ShutDoor,       &Mischief::WanderOff,
                                &Mischief::TapAtRandom,    &Mischief::OpenScreen,     &Mischief::SendToWork,
                                &Mischief::PullLever};
    std::invoke(AnyOf(pranks), this);
    // Counted from the end of the prank, so a long one does not eat into the pause after it.
    _nextTime = Time::Now() + _random.Range(10.0f, 45.0f);
    return true;
}

void Mischief::ThrowSomething() {
    // Finding nothing to take does not matter here; he swings round all the same.
    if (!_sight.Carried()) TakeAnything();
    // Drawn once and repeated for 15 frames, so he turns steadily, by up to 135 degrees to either
    // side.
    const Vec2 swing{_random.Range(-9.0f, 9.0f), _random.Range(-2.0f, 4.0f)};
    for (int frame = 0; frame < 15; ++frame, _controls.Frame()) _controls.Turn(_game, swing);
    _walker.EmptyHands();
}

void Mischief::GiveAnything() {
    if (!_sight.Carried() && !TakeAnything()) return;
    if (const Handle prisoner = AnyPrisoner()) _walker.Use(prisoner, CommandType::Give);
}

void Mischief::HitBystander() {
    const Handle victim = AnyPrisoner();
    // The upper bound is left out, as AnyOf also relies on, so this is one or two blows at the
    // same victim, ending early if a strike fails.
    for (int blows = _random.Range(1, 3); blows > 0 && victim && _chores.Strike(victim); --blows) _controls.Wait(0.7f);
}

void Mischief::LoseFight() {
    if (const Handle prisoner = AnyPrisoner()) _chores.LoseFightWith(prisoner);
}

void Mischief::ShutDoor() {
    if (const Handle door = AnyOf(_sight.OpenDoorsInView())) _walker.SetDoor(door, false);
}

void Mischief::WanderOff() {
    if (const Handle prisoner = AnyPrisoner()) {
        if (const std::optional<Vec3> place = _sight.KnownPlace(prisoner)) _walker.WalkTo(*place);
    }
    // He stands about even if there was nobody to walk to.
    _controls.Wait(_random.Range(0.0f, 15.0f));
}

void Mischief::TapAtRandom() {
    // Otherwise a held key or stick would keep him walking through the taps.
    _controls.LetGo();
    for (int taps = _random.Range(3, 20); taps > 0; --taps)
        _controls.Tap(Screen::Size() * Vec2{_random.Value(), _random.Value()});
}

void Mischief::OpenScreen() {
    constexpr std::array buttons{HudButton::Buildings, HudButton::Shop, HudButton::Target, HudButton::Settings};
    // A second one while the first is still coming in.
    _controls.Press(_game, AnyOf(buttons));
    // Drawn anew, so one time in four it is the same button again.
    _controls.Press(_game, AnyOf(buttons));
}

void Mischief::SendToWork() {
    if (const Handle prisoner = AnyPrisoner()) _walker.Use(prisoner, CommandType::Work);
}

// Whichever way it stands: its button shows the other way once he aims at it.
void Mischief::PullLever() {
    if (!_walker.Approach(_sight.Lever())) return;
    // The buttons follow his aim only once a frame has run.
    _controls.Frame();
    for (const CommandType command : _controls.ShownCommands(_game)) {
        if (command == CommandType::OpenCells || command == CommandType::CloseCells) {
            _walker.Use(_sight.Lever(), command);
            return;
        }
    }
}

Handle Mischief::AnyPrisoner() {
    std::vector<Handle> marked;
    for (const Marker& marker : _sight.LitMarkers()) {
        if (marker.role == MarkerRole::Wants) marked.push_back(marker.on.handle);
    }
    // Otherwise he picks from those in view, marked or not. The handle can come out empty even
    // when somebody is marked, so callers have to test it.
    if (!marked.empty() && _random.Value() < 0.6f) return AnyOf(marked);
    const std::vector<Person> seen = _sight.PeopleInView();
    return seen.empty() ? Handle{} : AnyOf(seen).handle;
}

bool Mischief::TakeAnything() {
    const std::vector<Thing> seen = _sight.ThingsInView(15);
    return !seen.empty() && _walker.Use(AnyOf(seen).handle, CommandType::Take);
}

} // namespace Playtest
