/*
 * Shakes or moves the object each component sits on, and steps through sample effects. The
 * switches turn a key or a touch into a step of one, which first starts the shake routine and then
 * changes the visible child. The follower records its positions at the start and works from them
 * in each frame.
 */
#include "foundation/scenetools/CameraTools.h"

#include <algorithm>

#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/tweens/Tweens.h"

Routine CameraShake::Shake(float duration, float magnitude) {
    const Vec3 start = Node().LocalPosition();
    for (float elapsed = -0.15f; elapsed < duration;) {
        const float x = Random::Range(-0.7f, 0.7f) * magnitude;
        const float y = Random::Range(-0.7f, 0.7f) * magnitude;
        Node().SetLocalPosition({x, y, start.z});
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    Node().SetLocalPosition(start);
}

void ExplosionSwitch::EachFrame(float) {
    if (Input::WasPressed(Key::E)) Select(1);
    if (Input::WasPressed(Key::Q)) Select(-1);
}

void ExplosionSwitch::Select(int step) {
    cameraShake->Shake(0.1f, 0.2f);
    const std::vector<SceneObject*> children = Node().Children();
    if (children.empty()) return;
    // Adding the count keeps the remainder from going negative: with three children, a step of -1
    // from 0 gives (0 - 1 + 3) % 3 = 2, the last one.
    const int previous =
        std::exchange(selectedExplosion, (selectedExplosion + step + Count(children)) % Count(children));
    // With a single child the index comes back to itself, so nothing is switched.
    if (selectedExplosion == previous) return;
    for (int i = 0; i < Count(children); ++i) children[i]->SetActive(i == selectedExplosion);
}

void ExplosionSwitchAndroid::EachFrame(float) {
    if (!Input::Touches().empty() && Input::Touches().front().phase == TouchPhase::Began) Select(1);
}

void Common::CameraShaker::Shake() {
    Tweens::ShakePosition(Node(), Vec3(strength, strength, 0), duration,
                          {vibrato, randomness, fadeOut, randomnessMode});
}

void Common::CameraFollow::WhenStarted() {
    _startPosition = followAt->Position();
    _initCameraPosition = Node().Position();
}

void Common::CameraFollow::EachFrame(float) {
    // Adding the target's travel since the start keeps the first gap between the two.
    Node().SetPosition(_initCameraPosition + followAt->Position() - _startPosition);
}
