// Frames a second of drawing one arena-like frame in a window (OpenGL through the engine's window
// display, swap interval 0), game updates included. Needs a display: run it under
// xvfb-run -a -s '-screen 0 1280x1024x24'. By default it draws the drawing benchmark's own
// arena (bench/scenes/DrawBenchArena); --scene=NAME draws any scene the game registers instead.
// Run: build-*/bench/draw_frame_bench [--scene=NAME] [benchmark flags]
#include "bench/scenes/DrawBenchArena.h"
#include "engine/display/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderQueue.h"
#include "engine/runtime/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Clock.h"
#include "game/GameContent.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;
std::string sceneName = Bench::DrawBenchArenaName;

void DrawFrame(benchmark::State& state) {
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::RuntimeConfig config;
    config.clock = clock;
    config.persistentPreferences = false;
    config.seed = 1;
    Engine::Runtime runtime(config);
    auto display =
        Engine::CreateWindowDisplay({"Drawing benchmark", 1280, 1024, /*vsync=*/false, /*showFps=*/false});
    if (!display) {
        state.SkipWithError("no window with OpenGL 3.3 (run under xvfb-run)");
        return;
    }
    runtime.AddSystem(display.get());
    state.SetLabel(display->driverName());
    Game::RegisterGameContent();
    Engine::SceneManager::RegisterScene(Bench::DrawBenchArenaName, 100, Bench::BuildDrawBenchArena);
    if (!Engine::SceneManager::IsRegistered(sceneName)) {
        state.SkipWithError(("no scene named " + sceneName).c_str());
        runtime.RemoveSystem(display.get());
        return;
    }
    Engine::SceneManager::LoadScene(sceneName);
    // Let loading, the particles and the trail settle.
    for (int i = 0; i < 120; ++i) {
        clock->Advance(FrameSeconds);
        runtime.Step();
    }
    for (auto _ : state) {
        clock->Advance(FrameSeconds);
        runtime.Step();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (Engine::Camera* camera = Engine::Camera::main()) {
        size_t triangles = 0;
        std::vector<Engine::DrawItem> items = Engine::CollectDrawItems(*camera);
        for (const auto& item : items) {
            triangles += item.mesh->GetTriangles(item.subMesh).size() / 3;
        }
        state.counters["drawings"] = static_cast<double>(items.size());
        state.counters["triangles"] = static_cast<double>(triangles);
    }
    runtime.Quit();
    runtime.RemoveSystem(display.get());
}
BENCHMARK(DrawFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--scene=", 0) == 0) {
            sceneName = arg.substr(8);
        } else {
            rest.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
