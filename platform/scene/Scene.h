/// The one scene: building it, searching it and loading another in its place.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

/// A scene on its way in.
struct SceneLoading {
    /// Stops at 0.9, which means loaded, until activation is allowed; then 1.
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

namespace Scene {

/// Runs `build` with all hooks held back, then reports unset `Required` fields and runs the creation hooks in the
/// order in which the components were added. Inside another `Build` they wait for the outermost.
void Build(const std::function<void()>& build);

void Register(const std::string& name, std::function<void()> build);
/// Runs once, before the first scene is built.
void SetStartUpHook(std::function<void()> hook);
/// Replaces the scene at the frame's end. Throws for an unknown name.
void Load(const std::string& name);
std::shared_ptr<SceneLoading> LoadAsync(const std::string& name);
/// Replaces the scene now. Only between frames.
void LoadNow(const std::string& name);
const std::string& Name();
/// True from the start of a scene's building until its start hooks have run.
bool IsStartingUp();
/// Raised after the old scene is gone and before the new one is built.
Event<>& OnUnloaded();

const std::vector<SceneObject*>& TopLevelObjects();

template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
    std::vector<T*> all;
    for (SceneObject* top : TopLevelObjects()) {
        if (search == Search::ActiveOnly && !top->IsActive()) continue;
        for (T* found : top->FindAllInChildren<T>(search)) all.push_back(found);
    }
    return all;
}

/// The first in the tree, or null.
template <class T>
T* Find(Search search = Search::ActiveOnly) {
    for (SceneObject* top : TopLevelObjects()) {
        if (search == Search::ActiveOnly && !top->IsActive()) continue;
        if (T* found = top->FindInChildren<T>(search)) return found;
    }
    return nullptr;
}

} // namespace Scene
