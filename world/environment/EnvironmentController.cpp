/*
 * Steps through a configured list of times of day, fades the scene's materials and the sky to the
 * chosen one, and turns the sky each frame if the config asks for it. The stepping calls all end
 * in Apply, which notes the index and starts one sequence of parallel fades. The sky material is
 * taken from the render settings at creation, and both the turning and the fades act on it.
 * envConfig is read without a check, so it must be set before the first step or frame.
 */
#include "world/environment/EnvironmentController.h"

#include "platform/core/Lists.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/storage/JsonRecord.h"
#include "platform/tweens/Tweens.h"

namespace {

// The lambdas run long after this returns, so they hold the material and the property pointer by
// value. The name must therefore outlive the fade, as the string literals passed here do.
Tween FadeColor(const Object* owner, const Material& material, const char* property, Color end, float seconds) {
    return Tweens::ToColor(
        owner, [=] { return material.GetColor(property); }, [=](Color color) { material.SetColor(property, color); },
        end, seconds);
}

} // namespace

void MaterialConfig::Members(JsonMembers& member) {
    member("material", material);
    member("albedoColor", albedoColor);
}

void TimeOfDayConfig::Members(JsonMembers& member) {
    member("name", name);
    member("materialConfigs", materialConfigs);
    member("useCurrentTint", useCurrentTint);
    member("skyboxTint", skyboxTint);
    member("useCurrentExposure", useCurrentExposure);
    member("skyboxExposure", skyboxExposure);
    member.Bound("skyboxExposure", skyboxExposure, 0, 10);
}

void EnvironmentConfig::Members(JsonMembers& member) {
    member("timeOfDayConfigs", timeOfDayConfigs);
    member("animateRotation", animateRotation);
    member("rotationSpeed", rotationSpeed);
    // Degrees a second.
    member.Bound("rotationSpeed", rotationSpeed, -360, 360);
}

void EnvironmentController::WhenCreated() {
    _sky = RenderSettings::Current().sky;
}

void EnvironmentController::StartDay() {
    if (Node().IsActive()) SetCurrent();
}

void EnvironmentController::SetNextDayTime() {
    if (Node().IsActive()) SetNext();
}

void EnvironmentController::SetNext() {
    // Wraps at the end: with three configs, index 2 goes to 0. An empty list also gives 0, which
    // Apply turns away.
    Apply(_currentIndex + 1 < Count(envConfig->timeOfDayConfigs) ? _currentIndex + 1 : 0);
}

void EnvironmentController::SetPrevious() {
    // Wraps at the start: with three configs, index 0 becomes 3 - 1 = 2. An empty list gives -1.
    Apply((_currentIndex > 0 ? _currentIndex : Count(envConfig->timeOfDayConfigs)) - 1);
}

void EnvironmentController::EachFrame(float deltaTime) {
    if (!envConfig->animateRotation) return;
    // Wrapped so that the angle does not grow without end: 359 degrees plus half a second at 3 a
    // second is 360.5, stored as 0.5.
    _sky.SetFloat("_Rotation", Math::Repeat(_sky.GetFloat("_Rotation") + envConfig->rotationSpeed * deltaTime, 360));
}

void EnvironmentController::Apply(int index) {
    _currentIndex = index;
    if (index < 0 || index >= Count(envConfig->timeOfDayConfigs)) return;
    const TimeOfDayConfig& time = envConfig->timeOfDayConfigs[index];
    const Sequence fade = Tweens::NewSequence(this);
    for (const MaterialConfig& surface : time.materialConfigs) {
        // Everything is inserted at time 0, so the fades run side by side and the whole change
        // takes one duration.
        fade.Insert(0, FadeColor(this, surface.material, "_Color", surface.albedoColor, duration));
    }
    if (!time.useCurrentExposure) {
        const auto expose = [this](float exposure) { _sky.SetFloat("_Exposure", exposure); };
        fade.Insert(0, Tweens::Value(this, _sky.GetFloat("_Exposure"), time.skyboxExposure, duration, expose));
    }
    if (!time.useCurrentTint) fade.Insert(0, FadeColor(this, _sky, "_Tint", time.skyboxTint, duration));
}
