#include "tests/playtest/player/Sight.h"

#include <algorithm>

#include "characters/interaction/PrisonerInteractor.h"
#include "characters/interaction/PrisonerNeedView.h"
#include "foundation/GameLayers.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/core/Lists.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/LocalizedString.h"
#include "player/interaction/IInteractableObject.h"
#include "player/objects/PickableObject.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/markers/OffScreenTarget.h"
#include "ui/taskcard/GUITaskPanel.h"
#include "ui/taskcard/GUITaskStepsPanel.h"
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

bool IsDrawn(const OffScreenTarget& marker) {
    return marker.IsVisible() && marker.Node().IsActive() && marker.identificator != OffScreenIdentifiers::Censored;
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
        if (!marker || !IsDrawn(*marker)) continue;
        // A speaker's bubble has no arrow: it is seen where he is, or not at all.
        if (!marker->ShowOffScreenIndicator() && !IsInView(marker->Node().Position())) continue;
        lit.push_back(marker);
    }
    const Vec3 feet = _game.Feet();
    std::ranges::stable_sort(lit, {}, [&](const OffScreenTarget* marker) {
        return glm::distance(Math::Flat(marker->Node().Position()), feet);
    });
    return lit;
}

bool Sight::IsLit(const OffScreenTarget* marker) const {
    return marker && IsDrawn(*marker) && Contains(LitMarkers(), marker);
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
    return thing.IsActive() && IsInView(thing.Position() + Math::Up * 0.1f, &thing);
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
    // Where he saw it: one that has been carried off since is not there for him until he sees it again.
    const auto seen = _knownThings.find(&thing);
    return (seen != _knownThings.end() && glm::distance(seen->second, thing.Position()) < 0.5f) || Sees(thing);
}

void Sight::Look() {
    for (const Prisoner* prisoner : PrisonersInView()) {
        const Vec3 place = prisoner->Node().Position();
        const auto [stance, isNew] = _stances.try_emplace(prisoner->ID(), Stance{place, Time::Now()});
        if (!isNew && glm::distance(stance->second.place, place) > 0.3f) stance->second = {place, Time::Now()};
    }
    if (Time::Now() >= _nextLookAtThings) LookAtThings();
    for (const FactoryMachine* machine : _game.root.factoryController->factories) {
        if (!Sees(machine->Node())) continue;
        // A full crate stands beside it, and the work clothes hang on it while nobody wears them.
        _machines[machine] = {machine->State() == FactoryState::WaitingForPickup,
                              machine->ClothesTransform().IsActive()};
    }
}

void Sight::LookAtThings() {
    _nextLookAtThings = Time::Now() + 2;
    for (const IInteractableObject* thing : Scene::FindAll<IInteractableObject>()) {
        const auto* component = dynamic_cast<const Component*>(thing);
        if (component && Sees(component->Node())) _knownThings[&component->Node()] = component->Node().Position();
    }
}

bool Sight::WasSeenFull(const FactoryMachine& machine) const {
    const auto seen = _machines.find(&machine);
    return seen != _machines.end() && seen->second.isFull;
}

bool Sight::WasSeenFree(const FactoryMachine& machine) const {
    const auto seen = _machines.find(&machine);
    return seen != _machines.end() && seen->second.isFree;
}

} // namespace Playtest
