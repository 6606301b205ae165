#include "tests/playtest/Shots.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "characters/body/PrisonerAnimatorController.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/GameLayers.h"
#include "platform/core/NamedEnum.h"
#include "platform/core/Time.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tasks/controller/TasksController.h"
#include "tasks/model/PrisonTask.h"
#include "tests/support/Snapshot.h"
#include "world/doors/Door.h"
#include "world/rooms/PrisonRoom.h"

namespace Playtest {

namespace {

/// Through the player's own camera, put back at once: a camera or a switch of its own would change the game. His hands
/// and what they hold go with the camera, so they are left out of the picture.
Snapshot WithoutInterface(Vec3 eye, Vec3 target) {
    Camera* camera = Camera::Current();
    if (!camera) return Snapshot::Take(false);
    SceneObject& node = camera->Node();
    const Vec3 position = node.LocalPosition();
    const Quat rotation = node.LocalRotation();
    const std::uint32_t layers = camera->layerMask;
    node.SetPosition(eye);
    node.LookAt(target);
    camera->layerMask &= ~LayerMask::Of({GameLayers::Hands}).bits;
    Snapshot snapshot = Snapshot::Take(false);
    camera->layerMask = layers;
    node.SetLocalPosition(position);
    node.SetLocalRotation(rotation);
    return snapshot;
}

} // namespace

Shots::Shots(AutoPlayer& player, std::filesystem::path folder) : _player(player), _folder(std::move(folder)) {
    player.OnFrame += {this, &Shots::LookAround};
    player.OnScreen += {this, [this](const std::string& name) { Take("screen-" + name); }};
}

void Shots::Take(const std::string& name) {
    if (_taken.insert(name).second) Snapshot::Take().Save(FileFor(name));
}

void Shots::LookAround() {
    const PlayedGame* game = _player.Game();
    if (!game || !game->IsPlayerFree() || _player.IsScreenShown()) return;
    if (const PrisonRoom* room = game->Room()) {
        const std::string name = "room-" + room->Node().Name();
        if (IsDue(name, 0.6f) && _taken.insert(name).second) TakeRoom(*room, name);
    }
    if (const PrisonTask* task = game->tasks.HeadTask()) {
        const std::string name = fmt::format("task-{}-{}", KindOf(*task), task->CurrentStepIndex());
        if (IsDue(name, 2.5f)) Take(name);
    }
    WatchPrisoners(*game);
}

// He may stand facing a wall or in the doorway, or a screen may be coming up over the view: turn the camera where the
// room is.
void Shots::TakeRoom(const PrisonRoom& room, const std::string& name) {
    const Camera* camera = Camera::Current();
    if (!camera) return;
    const Vec3 eye = camera->Node().Position();
    const Vec3 toDoor = Math::Flat(room.Door().Node().Position() - eye);
    const bool isByTheDoor = glm::length(toDoor) < 4;
    Vec3 best = Math::Forward;
    float farthest = -1;
    for (int step = 0; step < 12; ++step) {
        const Vec3 direction = Math::Euler(0, 30.0f * static_cast<float>(step), 0) * Math::Forward;
        if (isByTheDoor && glm::dot(direction, Math::Normalized(toDoor)) > 0.5f) continue;
        const auto wall =
            Physics::Raycast({eye, direction}, 40, LayerMask::Of({GameLayers::Default, GameLayers::Door}));
        const float free = wall ? wall->distance : 40;
        if (free > farthest) {
            farthest = free;
            best = direction;
        }
    }
    // A little down, so that the floor and what stands on it are seen.
    WithoutInterface(eye, eye + best * 8.0f - Math::Up * 1.2f).Save(FileFor(name));
}

// He is seldom there to see what a prisoner does with what he was given, so these come from a camera of their own.
void Shots::WatchPrisoners(const PlayedGame& game) {
    for (const Ref<Prisoner>& prisoner : game.Prisoners()) {
        const std::string name = "clip-" + EnumName(prisoner->AnimatorController().CurrentTrigger());
        if (!IsDue(name, 0.6f) || !_taken.insert(name).second) continue;
        const SceneObject& body = prisoner->Node();
        const Vec3 middle = body.Position() + Math::Up * 0.9f;
        Vec3 eye = middle;
        for (const float yaw : {35.0f, -35.0f, 80.0f, -80.0f, 140.0f, -140.0f}) {
            const Vec3 direction =
                Math::Normalized(Math::Euler(0, yaw, 0) * Math::Flat(body.Forward()) + Math::Up * 0.3f);
            const auto wall =
                Physics::Raycast({middle, direction}, 3, LayerMask::Of({GameLayers::Default, GameLayers::Door}));
            const float room = wall ? wall->distance - 0.2f : 2.8f;
            if (room > glm::distance(eye, middle) + 0.3f) eye = middle + direction * room;
        }
        WithoutInterface(eye, middle).Save(FileFor(name));
    }
}

bool Shots::IsDue(const std::string& name, float seconds) {
    return (_secondsOnView[name] += Time::UnscaledDelta()) >= seconds;
}

std::filesystem::path Shots::FileFor(const std::string& name) const {
    std::string file = name + ".png";
    std::ranges::replace(file, ' ', '-');
    return _folder / file;
}

} // namespace Playtest
