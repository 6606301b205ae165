/// Knows the scenes by name and swaps them between frames. Only the platform uses it; the game sees `Scene`.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/scene/Scene.h"

struct SceneLoader {
    /// Throws for an unknown name.
    void RequireKnown(const std::string& sceneName) const;
    void LoadNow(std::string sceneName);
    void EndFrame();

    std::map<std::string, std::function<void()>> builders;
    std::function<void()> startUpHook;
    Event<> onUnloaded;
    std::string name;
    bool isStartingUp = false;
    std::string requestedName;
    /// Of the scene that has been asked for, if any.
    std::shared_ptr<SceneLoading> loading;
};
