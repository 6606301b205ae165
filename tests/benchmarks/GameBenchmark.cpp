// What the real game costs in the finished prison: a frame of play, drawing the busiest view, opening the scene.

#include <algorithm>
#include <numeric>
#include <vector>

#include <benchmark/benchmark.h>

#include "characters/looks/PrisonerSkin.h"
#include "characters/prisoner/Prisoner.h"
#include "content/prison/FloorPlan.h"
#include "content/scenes/Scenes.h"
#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/data/DataProvider.h"
#include "foundation/settings/SettingsDataProvider.h"
#include "platform/core/Engine.h"
#include "platform/core/Lists.h"
#include "platform/core/Make.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/OcclusionPortal.h"
#include "platform/scene/Scene.h"
#include "platform/storage/StoredKeys.h"
#include "platform/window/Window.h"
#include "tests/playtest/player/AutoPlayer.h"
#include "tests/support/TemporaryFolder.h"
#include "world/startup/GameInitializeController.h"

namespace {

constexpr float PlayedSeconds = 600;

void OpenGameScene() {
    Content::RegisterScenes();
    Scene::LoadNow(Content::SceneNames::Game);
    Engine::RunFrame();
}

/// Leaves a save with the tutorial done, every building bought and that many prisoners asleep in their cells.
void SaveFinishedPrison(const TemporaryFolder& folder, int prisoners) {
    const Engine engine({folder.Path()});
    StoredKeys::SetInt(SettingsDataProvider::TutorialKey, 1);
    StoredKeys::Flush();
    OpenGameScene();
    const GameInitializeController& game = *Scene::Find<GameInitializeController>();
    DataProvider& data = *game.dataProvider;
    for (const BuildingConfig* building : data.CurrentPrisonData().AllBuildings()) {
        data.SetMoney(building->price);
        if (!data.IsBuilt(*building)) data.Build(*building);
    }
    for (const auto& cell : data.GetFreeCellsForAccept(prisoners - Count(data.GetPrisonersData()))) {
        const auto record = Make<GameDatas::PrisonerData>();
        record->id = data.NextPrisonerID();
        record->name = game.prisonersGenerator->GetRandomPrisonerName();
        record->skin = PrisonerSkin::RandomStyle();
        record->isAccepted = true;
        data.AddPrisonerData(record);
        (cell->firstPrisonerID < 0 ? cell->firstPrisonerID : cell->secondPrisonerID) = record->id;
        data.UpdateCellData(cell);
    }
}

/// Ten minutes of the automatic player's work. Only the engine's frames are timed, not his thinking between them.
void FrameWithPrisoners(benchmark::State& state) {
    const TemporaryFolder folder;
    SaveFinishedPrison(folder, static_cast<int>(state.range(0)));
    const Engine engine({folder.Path()});
    OpenGameScene();
    Playtest::AutoPlayer player({.runsErrands = false});
    std::vector<double> frames;
    player.OnFrame += {&player, [&](double seconds) { frames.push_back(seconds); }};

    for ([[maybe_unused]] auto run : state) {
        player.PlayUntil([] { return false; }, PlayedSeconds);
        state.SetIterationTime(std::reduce(frames.begin(), frames.end()) / Count(frames));
    }
    if (player.Record().IsStalled() || !player.Record().errors.empty())
        return state.SkipWithError("The game stalled or logged an error");
    std::ranges::sort(frames);
    state.counters["p50_ms"] = frames[frames.size() / 2] * 1000;
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100] * 1000;
    state.counters["prisoners"] = player.Record().maxPrisoners;
}

/// Spreads the prisoners over the middle of the room, and leaves the player at the place along its walls from which
/// the most triangles are drawn.
void StageBusiestView(const Playtest::PlayedGame& game, const Content::FloorPlan::Room& room, Window& window) {
    const auto placeAt = [&](Vec2 offset) { return room.Center() + Vec3(offset.x, 0, offset.y); };
    for (int i = 0; i < Count(game.Prisoners()); ++i) {
        game.Prisoners()[i]->Node().SetPosition(placeAt(Vec2(i % 5 - 2, i / 5 - 1.5f) * room.Size() * 0.1f));
    }
    const auto lookFrom = [&](Vec2 side) {
        game.body.Node().SetPosition(placeAt(side * (room.Size() / 2.0f - 1.0f)));
        game.root.playerCamera->Node().LookAt(room.Center() + Math::Up * 1.6f);
        window.Draw(); // A figure is drawn in full the first time.
        return window.Draw().triangles;
    };
    const Vec2 sides[] = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
    lookFrom(std::ranges::max(sides, {}, lookFrom));
}

/// At 1280 by 720, with the hands and the interface, and every door open.
void DrawBusiestView(benchmark::State& state, const Content::FloorPlan::Room& room) {
    const TemporaryFolder folder;
    SaveFinishedPrison(folder, 20);
    const Engine engine({folder.Path()});
    Window window({.isOffScreen = true});
    OpenGameScene();
    Playtest::AutoPlayer player({.runsErrands = false});
    player.PlayUntil([] { return false; }, 20);
    for (OcclusionPortal* portal : Scene::FindAll<OcclusionPortal>()) portal->SetOpen(true);
    StageBusiestView(*player.Game(), room, window);
    window.Present();

    RenderStatistics statistics;
    for ([[maybe_unused]] auto frame : state) {
        statistics = window.Draw();
        window.Present();
    }
    state.counters["prisoners"] = Count(player.Game()->Prisoners());
    state.counters["triangles"] = statistics.triangles;
    state.counters["draw calls"] = statistics.drawCalls;
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

/// From a new engine to the end of the first frame. Shared meshes, clips and pictures are cached, as at a restart.
void StartGameScene(benchmark::State& state) {
    const TemporaryFolder folder;
    SaveFinishedPrison(folder, static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto start : state) {
        const Engine engine({folder.Path()});
        OpenGameScene();
    }
}

BENCHMARK(FrameWithPrisoners)->Arg(5)->Arg(10)->Arg(20)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawBusiestView, Yard, Content::FloorPlan::Yard)
    ->Iterations(100)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawBusiestView, Hall, Content::FloorPlan::Hall)
    ->Iterations(100)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StartGameScene)->Arg(20)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
