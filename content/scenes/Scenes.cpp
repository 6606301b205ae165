/*
 * Ties each scene name to the function that builds it, and installs the hook that prepares data,
 * adverts and services at start-up.
 */
#include "content/scenes/Scenes.h"

#include "content/scenes/ClothesPreviewScene.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/NeedsBenchScene.h"
#include "content/screens/AdScreens.h"
#include "foundation/data/GameDataController.h"
#include "platform/scene/Scene.h"
#include "services/master/core/Startup.h"

namespace Content {

void RegisterScenes() {
    // The order matters: the game data is dealt with first, and the advert templates are defined
    // before the services that may ask for them start.
    Scene::SetStartUpHook([] {
        GameDataController::RefuseDamagedData();
        DefineAdTemplates();
        Vexmoor::Master::Startup::OnLoad();
    });
    Scene::Register(SceneNames::Loading, BuildLoadingScene);
    Scene::Register(SceneNames::Game, BuildGameScene);
    Scene::Register(SceneNames::GameByPath, BuildGameScene);
    Scene::Register(SceneNames::NeedsBench, BuildNeedsBenchScene);
    Scene::Register(SceneNames::ClothesPreview, BuildClothesPreviewScene);
}

} // namespace Content
