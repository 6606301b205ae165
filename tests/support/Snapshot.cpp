/*
 * Draws the current scene into an off-screen window and keeps the pixels and the statistics. From
 * adds a camera for one picture and takes it away again, so that it does not serve later
 * snapshots.
 */
#include "tests/support/Snapshot.h"

#include "platform/rendering/Camera.h"
#include "platform/window/Window.h"

Snapshot Snapshot::Take(bool hasInterface) {
    // One context serves every test of the program, and is left for the system to take down.
    static Window& window = *new Window({.isOffScreen = true});
    Snapshot snapshot;
    snapshot.statistics = window.Draw(hasInterface);
    snapshot.pixels = window.ReadPixels();
    return snapshot;
}

Snapshot Snapshot::From(Vec3 eye, Vec3 target, float fieldOfView) {
    SceneObject& object = SceneObject::Create("Snapshot Camera");
    object.SetPosition(eye);
    object.LookAt(target);
    Camera& camera = object.Add<Camera>();
    camera.SetFieldOfView(fieldOfView);
    // High, so that this camera is preferred to those of the scene.
    camera.priority = 1000;
    Snapshot snapshot = Take();
    object.SetActive(false);
    object.Destroy();
    return snapshot;
}

const Snapshot& Snapshot::Save(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    pixels.SavePng(file);
    return *this;
}

int Snapshot::CountPixels(Color color, float tolerance) const {
    const int wanted[] = {Math::RoundToInt(color.r * 255), Math::RoundToInt(color.g * 255),
                          Math::RoundToInt(color.b * 255)};
    // A tolerance of 0.2 is 51 steps of 255: for a red of 1, values from 204 up count. The fourth
    // byte of a pixel is not compared.
    const int slack = Math::RoundToInt(tolerance * 255);
    int count = 0;
    for (const std::uint8_t *pixel = pixels.bytes.data(), *end = pixel + pixels.bytes.size(); pixel != end;
         pixel += 4) {
        count += std::abs(pixel[0] - wanted[0]) <= slack && std::abs(pixel[1] - wanted[1]) <= slack &&
                 std::abs(pixel[2] - wanted[2]) <= slack;
    }
    return count;
}
