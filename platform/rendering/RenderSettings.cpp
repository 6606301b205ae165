/*
 * Keeps one set of render settings in the engine and restores the defaults when a scene is
 * unloaded.
 */
#include "platform/rendering/RenderSettings.h"

#include "platform/core/Engine.h"
#include "platform/scene/Scene.h"

namespace {

struct SceneSettings : Object {
    SceneSettings() {
        // Assigning in place keeps references from Current valid.
        Scene::OnUnloaded() += {this, [this] { settings = {}; }};
    }

    RenderSettings settings;
};

} // namespace

RenderSettings& RenderSettings::Current() {
    return Engine::Get<SceneSettings>().settings;
}

Material RenderSettings::MakeSky() {
    Material sky(MaterialLook{.isUnlit = true}, "Sky");
    sky.SetFloat("_Exposure", 1);
    return sky;
}
