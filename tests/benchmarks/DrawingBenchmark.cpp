// What a frame costs at the design's budget: 50,000 triangles in 200 draw calls, at 1280 by 720.

#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/rendering/BlobShadow.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Skeleton.h"
#include "platform/window/Window.h"

namespace {

/// Twelve skinned figures of 2,000 triangles, near enough to be drawn in full, and 186 props, in a room.
void BuildCrowdedRoom() {
    SceneObject& room = SceneObject::Create("Room");
    MeshBuilder shell;
    shell.Paint(0xE4DED0).Panel({0, 0, 10}, {24, 24}, Math::Up).Panel({0, 3, 22}, {24, 6}, -Math::Forward);
    shell.MirrorX([&] { shell.Panel({12, 3, 10}, {24, 6}, -Math::Right); }).AddTo(room);

    for (int i = 0; i < 12; ++i) {
        // Integer division makes three rows of four: figure 5 stands at 5 % 4 - 1.5 = -0.5 across
        // and 2.6 + 1 * 0.8 = 3.4 deep.
        SceneObject& figure = room.AddChild("Figure", {i % 4 - 1.5f, 0, 2.6f + i / 4 * 0.8f});
        figure.Add<Skeleton>().Bind({&figure.AddChild("Hips", {0, 0.8f, 0}), &figure.AddChild("Head", {0, 1.4f, 0})});
        figure.Add<BlobShadow>();
        MeshBuilder m;
        m.Bones(0, 1, {0, 1, 0}, {0, 1.4f, 0}).Paint(0xF28C28).Capsule({0, 0.3f, 0}, {0, 1.1f, 0}, 0.3f, 32);
        m.Paint(0xF1C9A5).Sphere({0, 1.55f, 0}, 0.25f, 30).AddTo(figure.AddChild("Body"), {}, MeshMotion::Skinned);
    }
    for (int i = 0; i < 186; ++i) {
        // Fourteen to a row, so 186 props fill thirteen rows and leave four in the last, at a
        // depth of 9 + 13 * 0.9 = 20.7, just before the back wall at 22.
        SceneObject& prop = room.AddChild("Prop", {i % 14 * 1.1f - 7.2f, 0, 9.0f + i / 14 * 0.9f});
        MeshBuilder m;
        // Each row is 0.2 taller than the one before, from 0.4 to 3.0, so the rear rows rise above
        // those in front.
        m.Paint(0x3E8E8A).Block({}, {0.7f, 0.4f + i / 14 * 0.2f, 0.6f}, 0.05f);
        m.Paint(0xFFC93C).Sphere({0, 0.6f + i / 14 * 0.2f, 0}, 0.2f).AddTo(prop);
    }
    room.AddChild("Eye", {0, 1.6f, 0}).Add<Camera>();
}

void DrawAtBudget(benchmark::State& state) {
    Engine engine({.dataFolder = std::filesystem::temp_directory_path() / "turnkey-drawing-benchmark"});
    Window window({.isOffScreen = true});
    BuildCrowdedRoom();
    // One frame is drawn and presented before the loop, which keeps the work of a first draw out
    // of the timing.
    RenderStatistics statistics = window.Draw();
    window.Present();
    for ([[maybe_unused]] auto frame : state) {
        statistics = window.Draw();
        window.Present();
    }
    state.counters["triangles"] = statistics.triangles;
    state.counters["draw calls"] = statistics.drawCalls;
    // A rate is divided by the measured time, which UseRealTime makes wall time: 240 iterations in
    // 2 seconds show as 120 per second.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(DrawAtBudget)->UseRealTime()->MinTime(2)->Unit(benchmark::kMillisecond);

} // namespace
