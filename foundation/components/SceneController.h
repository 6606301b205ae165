/// Targets for buttons that load a scene.
#pragma once

#include "platform/scene/Scene.h"

class SceneController final : public Component {
public:
    void LoadScene(const std::string& sceneName) { Scene::Load(sceneName); }
};

class GameRestarter final : public Component {
public:
    void Reload() { Scene::Load(Scene::Name()); }
};
