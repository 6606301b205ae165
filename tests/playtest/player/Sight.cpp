#include "tests/playtest/player/Sight.h"

#include <algorithm>

#include "characters/combat/PrisonerCombatController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/interaction/PrisonerNeedView.h"
#include "foundation/GameLayers.h"
#include "foundation/tracking/MovingDetector.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/core/Lists.h"
#include "platform/core/Time.h"
#include "platform/math/Shapes.h"
#include "platform/navigation/NavMesh.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/LocalizedString.h"
#include "player/combat/PlayerCombatController.h"
#include "player/interaction/IInteractableObject.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/PickableObject.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/markers/IndicatorView.h"
#include "ui/markers/OffScreenTarget.h"
#include "ui/taskcard/GUITaskPanel.h"
#include "ui/taskcard/GUITaskStepsPanel.h"
#include "world/construction/BuildPin.h"
#include "world/construction/BuildingsController.h"
#include "world/doors/Door.h"
#include "world/doors/Locker.h"
#include "world/rooms/PrisonRoom.h"
#include "world/startup/GameInitializeController.h"
#include "world/workshop/FactoryController.h"
#include "world/workshop/FactoryMachine.h"
#include "world/workshop/FactoryState.h"

namespace Playtest {

namespace {

/// Metres. Further than that he does not make out a face, or a thing on a shelf.
constexpr float SightRange = 25;
/// What hides a thing: walls, furniture and door leaves.
constexpr LayerMask Opaque = LayerMask::Of({GameLayers::Default, GameLayers::Door});

/// The words of a step, and what a person takes them to ask for.
constexpr std::pair<const char*, StepKind> StepWords[] = {
    {"restStep2", StepKind::CloseDoor},          {"stomachHealUpStep1", StepKind::TakeMedicine},
    {"headHealUpStep1", StepKind::TakeMedicine}, {"stomachHealUpStep2", StepKind::GiveMedicine},
    {"headHealUpStep2", StepKind::GiveMedicine}, {"sendParcelStep1", StepKind::TakeParcel},
    {"sendParcelStep2", StepKind::PostParcel},   {"waitingParcelStep1", StepKind::CollectParcel},
    {"eatStep2", StepKind::FillTrays},           {"releaseStep1", StepKind::SignOut},
};

/// Whether the text reads as the entry, with any names put in its places.
bool Reads(const std::string& shown, const std::string& entry) {
    // He asks every frame whether a fight is on; the language does not change in the middle of a game.
    static std::map<std::string, std::string> patterns;
    auto found = patterns.find(entry);
    if (found == patterns.end()) found = patterns.emplace(entry, LocalizedString("Tasks", entry).Resolve()).first;
    const std::string& pattern = found->second;
    const std::size_t gap = pattern.find("{0}");
    if (gap == std::string::npos) return shown == pattern;
    const std::string before = pattern.substr(0, gap), after = pattern.substr(gap + 3);
    return shown.size() >= before.size() + after.size() && shown.starts_with(before) && shown.ends_with(after);
}

bool IsPartOf(const SceneObject& part, const SceneObject& whole) {
    for (const SceneObject* node = &part; node; node = node->Parent()) {
        if (node == &whole) return true;
    }
    return false;
}

/// Metres. One who hits him stands about this close.
constexpr float ArmsLength = 2.5f;
/// Seconds for which he keeps in mind who hit him, out of view.
constexpr float BlowsRemembered = 10;

/// Whether anything of the graphic shows: none of the groups over it up to `top` has faded it out.
bool Shows(const Graphic& graphic, const SceneObject& top) {
    if (!graphic.IsActiveAndEnabled() || graphic.Alpha() <= 0.01f) return false;
    if (const auto* image = dynamic_cast<const Image*>(&graphic);
        image && !image->GetSprite() && !image->drawsWithoutSprite)
        return false;
    if (const auto* label = dynamic_cast<const Label*>(&graphic); label && label->Text().empty()) return false;
    for (const SceneObject* node = &graphic.Node(); node; node = node->Parent()) {
        const auto* group = node->Find<CanvasGroup>();
        if (group && group->IsActiveAndEnabled() && group->Alpha() <= 0.01f) return false;
        if (node == &top) break;
    }
    return true;
}

/// Some of it is on the screen.
bool IsDrawn(const IndicatorView* view) {
    if (!view || !view->Node().IsActive()) return false;
    return std::ranges::any_of(view->Node().FindAllInChildren<Graphic>(),
                               [&](const Graphic* graphic) { return Shows(*graphic, view->Node()); });
}

/// Over its thing or as an arrow at the screen's edge: one that is switched on and draws nothing is not lit.
bool IsDrawn(const OffScreenTarget& marker) {
    return marker.IsVisible() && marker.Node().IsActive() && marker.identificator != OffScreenIdentifiers::Censored &&
           (IsDrawn(marker.OnScreenView()) || IsDrawn(marker.OffScreenView()));
}

} // namespace

bool TaskCard::Says(const std::string& entry) const {
    return isShown && Reads(title, entry);
}

Sight::Sight(const PlayedGame& game) : _game(game) {
    for (OffScreenTarget* marker : Scene::FindAll<OffScreenTarget>(Search::IncludeInactive)) {
        if (marker->IsVisible()) _lit.emplace_back(marker);
    }
    OffScreenTarget::TargetStateChanged += {this, &Sight::OnMarker};
    for (const PrisonRoom* room : Scene::FindAll<PrisonRoom>(Search::IncludeInactive)) _rooms.emplace_back(room);
    for (const MovingDetectorCollider* detector : Scene::FindAll<MovingDetectorCollider>(Search::IncludeInactive)) {
        for (const Collider* box : detector->Node().FindAll<Collider>()) {
            const Bounds bounds = box->WorldBounds();
            _roomVolumes.push_back({&*detector->room, bounds.min, bounds.max});
        }
    }
}

const PrisonRoom* Sight::RoomAt(Vec3 point) const {
    const PrisonRoom* room = nullptr;
    float smallest = 0;
    for (const RoomVolume& volume : _roomVolumes) {
        const bool isInside =
            point.x >= volume.min.x && point.x <= volume.max.x && point.z >= volume.min.z && point.z <= volume.max.z;
        if (!volume.room || !isInside) continue;
        const Vec3 size = volume.max - volume.min;
        // Where volumes overlap, as a cell inside the cells room does, the smaller is the room.
        if (!room || size.x * size.z < smallest) room = volume.room, smallest = size.x * size.z;
    }
    return room;
}

std::vector<Vec3> Sight::KnownFloor() const {
    std::vector<Vec3> floor;
    for (const RoomVolume& volume : _roomVolumes) {
        if (!volume.room || !HasSeenRoom(volume.room)) continue;
        const Vec3 middle = Math::Flat((volume.min + volume.max) / 2.0f),
                   half = Math::Flat(volume.max - volume.min) / 3.0f;
        for (const Vec3& offset :
             {Vec3(0), Vec3(half.x, 0, 0), Vec3(-half.x, 0, 0), Vec3(0, 0, half.z), Vec3(0, 0, -half.z)}) {
            const std::optional<Vec3> point = NavMesh::SamplePosition(middle + offset, 1);
            if (point && RoomAt(*point) == volume.room) floor.push_back(Math::Flat(*point));
        }
    }
    return floor;
}

const PrisonRoom* Sight::RoomBehind(const Door& door) const {
    for (const Ref<const PrisonRoom>& room : _rooms) {
        if (room && &room->Door() == &door) return room;
    }
    return nullptr;
}

bool Sight::HasSeenRoom(const PrisonRoom* room) const {
    return !room || std::ranges::any_of(_roomsSeen, [&](const auto& seen) { return seen == room; });
}

std::vector<const Door*> Sight::DoorsSeen() const {
    std::vector<const Door*> seen;
    for (const auto& [door, state] : _doors) {
        if (door) seen.push_back(door);
    }
    return seen;
}

void Sight::OnMarker(OffScreenTarget& marker, bool isLit) {
    std::erase_if(_lit, [&](const Ref<OffScreenTarget>& lit) { return !lit || lit == &marker; });
    if (isLit) _lit.emplace_back(&marker);
}

TaskCard Sight::Card() const {
    const GUITaskPanel& panel = _game.hud.TaskPanel();
    if (!panel.IsVisible()) return {};
    TaskCard card{true, panel.titleLabel->Text(), panel.stepsPanel->stepLabel->Text()};
    for (const auto& [entry, kind] : StepWords) {
        if (Reads(card.step, entry)) card.stepKind = kind;
    }
    return card;
}

std::vector<OffScreenTarget*> Sight::LitMarkers() const {
    std::vector<OffScreenTarget*> lit;
    for (const Ref<OffScreenTarget>& marker : _lit) {
        if (marker && IsDrawn(*marker)) lit.push_back(marker);
    }
    const Vec3 feet = _game.Feet();
    std::ranges::stable_sort(lit, {}, [&](const OffScreenTarget* marker) {
        return glm::distance(Math::Flat(marker->Node().Position()), feet);
    });
    return lit;
}

bool Sight::IsLit(const OffScreenTarget* marker) const {
    return marker && IsDrawn(*marker) && std::ranges::any_of(_lit, [&](const auto& lit) { return lit == marker; });
}

bool Sight::IsMarked(const SceneObject& thing) const {
    const auto* prisoner = thing.FindInParents<Prisoner>();
    const SceneObject& whole = prisoner ? prisoner->Node() : thing;
    return std::ranges::any_of(_lit, [&](const Ref<OffScreenTarget>& marker) {
        return marker && IsPartOf(marker->Node(), whole) && IsDrawn(*marker);
    });
}

bool Sight::IsInView(Vec3 point, const SceneObject* thing) const {
    const Camera* camera = Camera::Main();
    if (!camera || !camera->IsActiveAndEnabled()) return false;
    const Vec3 screen = camera->WorldToScreenPoint(point);
    if (screen.z <= camera->nearPlane || screen.x < 0 || screen.y < 0 || screen.x > camera->PixelWidth() ||
        screen.y > camera->PixelHeight()) {
        return false;
    }
    const Vec3 eye = camera->Node().Position();
    const float distance = glm::distance(eye, point);
    if (distance > SightRange) return false;
    if (distance < 0.05f) return true;
    const auto hit = Physics::Raycast({eye, (point - eye) / distance}, distance, Opaque);
    // What the point lies on, or just before it, does not hide it.
    return !hit || hit->distance > distance - 0.35f || (thing && IsPartOf(hit->Node(), *thing));
}

bool Sight::Sees(const SceneObject& thing) const {
    if (!thing.IsActive()) return false;
    // What the crosshair is on is in view, whatever stands before the point that it hangs from.
    const auto* aimed = dynamic_cast<const Component*>(_game.hands.CurrentObject());
    return (aimed && IsPartOf(aimed->Node(), thing)) || IsInView(thing.Position() + Math::Up * 0.1f, &thing);
}

bool Sight::Sees(const Prisoner& prisoner) const {
    const Vec3 feet = prisoner.Node().Position();
    // His head or his middle, whichever shows.
    return prisoner.Node().IsActive() &&
           (IsInView(feet + Math::Up * 1.5f, &prisoner.Node()) || IsInView(feet + Math::Up * 0.9f, &prisoner.Node()));
}

std::vector<Prisoner*> Sight::PrisonersInView() const {
    std::vector<Prisoner*> seen;
    for (const Ref<Prisoner>& prisoner : _game.Prisoners()) {
        if (prisoner && Sees(*prisoner)) seen.push_back(prisoner);
    }
    return seen;
}

bool Sight::HasBubble(const Prisoner& prisoner) const {
    return prisoner.Interactor().NeedView().Node().IsActive();
}

std::optional<Sprite> Sight::Bubble(const Prisoner& prisoner) const {
    const PrisonerNeedView& view = prisoner.Interactor().NeedView();
    if (!view.Node().IsActive() || !Sees(prisoner)) return std::nullopt;
    return view.image->GetSprite();
}

std::vector<PickableObject*> Sight::ThingsInView(float within) const {
    std::vector<PickableObject*> seen = Scene::FindAll<PickableObject>();
    std::erase_if(seen, [&](const PickableObject* object) {
        return glm::distance(object->Node().Position(), _game.Feet()) > within || !Sees(object->Node());
    });
    return seen;
}

bool Sight::IsStandingAbout(const Prisoner& prisoner) const {
    const auto stance = _stances.find(prisoner.ID());
    return stance != _stances.end() && Time::Now() - stance->second.since > 2 &&
           glm::distance(stance->second.place, prisoner.Node().Position()) < 0.3f;
}

bool Sight::Knows(const SceneObject& thing) const {
    return KnownPlace(thing).has_value();
}

std::optional<Vec3> Sight::KnownPlace(const SceneObject& thing) const {
    if (Sees(thing)) return thing.Position();
    const auto seen = std::ranges::find_if(_knownThings, [&](const ThingSeen& known) { return known.thing == &thing; });
    return seen != _knownThings.end() ? std::optional(seen->place) : std::nullopt;
}

void Sight::Look() {
    // A quarter of a second is as quick as a person takes things in.
    if (Time::Now() < _nextLook) return;
    _nextLook = Time::Now() + 0.25;
    for (const Prisoner* prisoner : PrisonersInView()) {
        const Vec3 place = prisoner->Node().Position();
        const auto [stance, isNew] = _stances.try_emplace(prisoner->ID(), Stance{place, Time::Now()});
        if (!isNew && glm::distance(stance->second.place, place) > 0.3f) stance->second = {place, Time::Now()};
    }
    FeelBlows();
    if (Time::Now() >= _nextLookAtThings) LookAtThings();
    std::erase_if(_doors, [](const auto& seen) { return !seen.first; });
    for (const Door* door : _game.doors) {
        if (!Sees(door->Node()) && !Sees(door->Locker().Node())) continue;
        const DoorSeen seen{door->IsOpen(), door->IsUnlocked() && door->Locker().CanOpen(), Time::Now()};
        const auto known = std::ranges::find_if(_doors, [&](const auto& each) { return each.first == door; });
        if (known == _doors.end()) {
            _doors.emplace_back(door, seen);
        } else {
            known->second = seen;
        }
    }
    for (const FactoryMachine* machine : _game.root.factoryController->factories) {
        if (!Sees(machine->Node())) continue;
        // A full crate stands beside it, and the work clothes hang on it while nobody wears them.
        const MachineSeen seen{machine, machine->State() == FactoryState::WaitingForPickup,
                               machine->ClothesTransform().IsActive()};
        const auto known =
            std::ranges::find_if(_machines, [&](const MachineSeen& each) { return each.machine == machine; });
        if (known == _machines.end()) {
            _machines.push_back(seen);
        } else {
            *known = seen;
        }
    }
}

void Sight::FeelBlows() {
    const int health = _game.combat.CurrentHealth();
    const bool isHit = _lastHealth >= 0 && health < _lastHealth;
    _lastHealth = health;
    std::erase_if(_hitBy, [](const auto& blow) { return Time::Now() - blow.second > BlowsRemembered; });
    if (!isHit) return;
    // He turns to whoever stands at arm's length and is after him.
    const Fighters enemies = _game.combat.EnemyList();
    for (const Ref<Prisoner>& prisoner : _game.Prisoners()) {
        if (prisoner && Contains(enemies, &prisoner->CombatController()) &&
            glm::distance(prisoner->Node().Position(), _game.Feet()) < ArmsLength)
            _hitBy[prisoner->ID()] = Time::Now();
    }
}

std::vector<Prisoner*> Sight::Enemies() const {
    std::vector<Prisoner*> known;
    if (!_game.combat.HasEnemies()) return known;
    const Fighters enemies = _game.combat.EnemyList();
    for (const Ref<Prisoner>& prisoner : _game.Prisoners()) {
        if (prisoner && Contains(enemies, &prisoner->CombatController()) &&
            (_hitBy.contains(prisoner->ID()) || Sees(*prisoner)))
            known.push_back(prisoner);
    }
    return known;
}

void Sight::LookAtThings() {
    _nextLookAtThings = Time::Now() + 2;
    // A room is seen once he stands in it, or once a part of its floor is in view.
    const auto see = [&](const PrisonRoom* room) {
        if (room && !HasSeenRoom(room)) _roomsSeen.emplace_back(room);
    };
    see(RoomAt(_game.Feet()));
    see(_game.Room());
    for (const RoomVolume& volume : _roomVolumes) {
        if (!volume.room || HasSeenRoom(volume.room)) continue;
        const Vec3 middle = (volume.min + volume.max) / 2.0f, half = (volume.max - volume.min) / 4.0f;
        for (const Vec3& offset : {Vec3(0), Vec3(half.x, 0, half.z), Vec3(-half.x, 0, half.z), Vec3(half.x, 0, -half.z),
                                   Vec3(-half.x, 0, -half.z)}) {
            const Vec3 floor{middle.x + offset.x, 0.3f, middle.z + offset.z};
            if (RoomAt(floor) == volume.room && IsInView(floor)) {
                see(volume.room);
                break;
            }
        }
    }
    // What he remembers stays where he saw it until he sees the place without it, or it is gone for good.
    std::erase_if(_knownThings, [&](const ThingSeen& known) {
        return !known.thing || (!Sees(*known.thing) && IsInView(known.place + Math::Up * 0.1f, known.thing));
    });
    for (const IInteractableObject* thing : Scene::FindAll<IInteractableObject>()) {
        const auto* component = dynamic_cast<const Component*>(thing);
        if (!component || !Sees(component->Node())) continue;
        const SceneObject& node = component->Node();
        const auto known =
            std::ranges::find_if(_knownThings, [&](const ThingSeen& each) { return each.thing == &node; });
        if (known == _knownThings.end()) {
            _knownThings.push_back({&node, node.Position()});
        } else {
            known->place = node.Position();
        }
    }
    std::erase_if(_pins, [&](const PinSeen& seen) { return !seen.pin; });
    for (const BuildPin* pin : _game.buildings.Pins()) {
        const auto known = std::ranges::find_if(_pins, [&](const PinSeen& each) { return each.pin == pin; });
        const bool isSeen = Sees(pin->Node());
        // A pin that has gone from its place is seen gone as well.
        if (!isSeen && !(known != _pins.end() && IsInView(pin->Node().Position()))) continue;
        const PinSeen seen{pin, isSeen && pin->readyVfx->IsPlaying()};
        if (known == _pins.end()) {
            _pins.push_back(seen);
        } else {
            *known = seen;
        }
    }
}

bool Sight::WasSeenFull(const FactoryMachine& machine) const {
    const auto seen =
        std::ranges::find_if(_machines, [&](const MachineSeen& each) { return each.machine == &machine; });
    return seen != _machines.end() && seen->isFull;
}

bool Sight::WasSeenFree(const FactoryMachine& machine) const {
    const auto seen =
        std::ranges::find_if(_machines, [&](const MachineSeen& each) { return each.machine == &machine; });
    return seen != _machines.end() && seen->isFree;
}

std::optional<DoorSeen> Sight::DoorAsSeen(const Door& door) const {
    const auto seen = std::ranges::find_if(_doors, [&](const auto& each) { return each.first == &door; });
    return seen != _doors.end() ? std::optional(seen->second) : std::nullopt;
}

std::vector<const BuildPin*> Sight::PinsSeenSparkling() const {
    std::vector<const BuildPin*> sparkling;
    for (const PinSeen& seen : _pins) {
        if (seen.pin && seen.isSparkling) sparkling.push_back(seen.pin);
    }
    return sparkling;
}

} // namespace Playtest
