/*
 * Forwards the free functions of `Scene` to the engine's one `SceneLoader` and does the swapping
 * of scenes. A load request just records a name and a `SceneLoading`. `EndFrame` then moves the
 * progress on, and once activation is allowed it calls `LoadNow`, which unloads, builds and starts
 * in that order.
 */
#include "platform/scene/Scene.h"

#include "platform/core/Engine.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/Template.h"

namespace {

constexpr float LoadedProgress = 0.9f;
// A scene is built in one go when it is activated; the steps give a loading screen some frames to appear in.
constexpr float ProgressPerFrame = 0.05f;

SceneLoader& Loader() {
    return Engine::Get<SceneLoader>();
}

} // namespace

void SceneLoader::RequireKnown(const std::string& sceneName) const {
    if (!builders.contains(sceneName)) throw std::invalid_argument("There is no scene named \"" + sceneName + "\"");
}

void SceneLoader::LoadNow(std::string sceneName) {
    // Checked before anything is unloaded, so an unknown name leaves the present scene standing.
    RequireKnown(sceneName);
    SceneGraph& graph = Engine::Get<SceneGraph>();
    graph.Unload(SceneGraph::Kept::Spare);
    name = std::move(sceneName);
    isStartingUp = true;
    try {
        onUnloaded();
        // Emptied before it is called, so a later load finds no hook, even if this call throws.
        if (startUpHook) std::exchange(startUpHook, {})();
        graph.Build([this] {
            builders.at(name)();
            Template::ReportUndefined();
        });
        graph.StartNewComponents();
    } catch (...) {
        isStartingUp = false;
        throw;
    }
    isStartingUp = false;
}

void SceneLoader::EndFrame() {
    if (!loading) return;
    // From 0, steps of 0.05 take about 18 calls to reach 0.9; activation waits for a later call.
    if (loading->progress < LoadedProgress) {
        loading->progress = std::min(loading->progress + ProgressPerFrame, LoadedProgress);
    } else if (loading->allowActivation) {
        loading->progress = 1;
        // Cleared before `LoadNow`, so a load requested while the new scene builds or starts is
        // kept for a later `EndFrame`.
        std::exchange(loading, nullptr)->isDone = true;
        LoadNow(requestedName);
    }
}

void Scene::Build(const std::function<void()>& build) {
    Engine::Get<SceneGraph>().Build(build);
}

void Scene::Register(const std::string& name, std::function<void()> build) {
    Loader().builders[name] = std::move(build);
}

void Scene::SetStartUpHook(std::function<void()> hook) {
    Loader().startUpHook = std::move(hook);
}

void Scene::Load(const std::string& name) {
    LoadAsync(name)->progress = LoadedProgress;
}

std::shared_ptr<SceneLoading> Scene::LoadAsync(const std::string& name) {
    Loader().RequireKnown(name);
    Loader().requestedName = name;
    return Loader().loading = std::make_shared<SceneLoading>();
}

void Scene::LoadNow(const std::string& name) {
    Loader().LoadNow(name);
}

const std::string& Scene::Name() {
    return Loader().name;
}

bool Scene::IsStartingUp() {
    return Loader().isStartingUp;
}

Event<>& Scene::OnUnloaded() {
    return Loader().onUnloaded;
}

const std::vector<SceneObject*>& Scene::TopLevelObjects() {
    return Engine::Get<SceneGraph>().TopLevel();
}
