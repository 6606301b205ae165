/// The program's scenes, by name.
#pragma once

namespace Content {

namespace SceneNames {

/// Where the game starts. It shows the loading screen and loads `Game`.
constexpr const char* Loading = "Loading Scene";
constexpr const char* Game = "Game Scene";
/// The same scene, under the name that a restart asks for.
constexpr const char* GameByPath = "Scenes/Game Scene";
constexpr const char* NeedsBench = "Needs Test Bench";
constexpr const char* ClothesPreview = "Clothes Preview Scene";

} // namespace SceneNames

/// Makes every scene known to the engine, and has the services start before the first. Load one with `Scene::LoadNow`.
void RegisterScenes();

} // namespace Content
