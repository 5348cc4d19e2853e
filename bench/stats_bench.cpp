// The statistics service's cost: a frame of the service with a full queue (the reporters polled,
// the ping clock read), against the same frame without the service, and the frame that sends the
// queue (every record written into the batch body). The queue holds a mix of the records a run
// gathers between two pings; 1,000 is the most one batch may carry at the game server. Run:
// build-*/bench/stats_bench
#include "core/connection/ConnectionInfoManager.h"
#include "core/managers/ManagersContainer.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Clock.h"
#include "services/stats/StatsManager.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using Common::Managers::StatsManager;

// A runtime whose main scene holds the connection service and, when asked, the statistics service;
// its clock never moves, so no ping empties the queue.
struct StatsScene {
    explicit StatsScene(bool withStats) : clock(std::make_shared<Engine::ManualClock>()) {
        Engine::RuntimeConfig config;
        config.clock = clock;
        config.persistentPreferences = false;
        config.serverUrl = "http://127.0.0.1:9/";
        runtime = std::make_unique<Engine::Runtime>(config);
        Engine::SceneManager::RegisterScene("Main", -1, [&](Engine::Scene&) {
            Engine::GameObject* managers = Engine::GameObject::Create("Managers");
            managers->AddComponent<Common::Managers::ManagersContainer>();
            Engine::GameObject::Create("Connection", managers)->AddComponent<Common::Managers::ConnectionInfoManager>();
            if (withStats) {
                stats = Engine::GameObject::Create("Stats", managers)->AddComponent<StatsManager>();
            }
        });
        Engine::SceneManager::LoadScene("Main");
        runtime->Step();
    }
    // `count` records of the kinds a run reports most, in turn.
    void Fill(int64_t count) {
        for (int64_t i = 0; i < count; ++i) {
            switch (i % 4) {
            case 0:
                stats->AdShownWithReason(StatsManager::AdReason::KOVEL_LOSE);
                break;
            case 1:
                stats->WaterfallStepTried("ironsource", 1, "interstitial");
                break;
            case 2:
                stats->CurrencyReceived("soft", 1250, 50, "ad.watched");
                break;
            default:
                stats->ErrorsOccurred(2);
                break;
            }
        }
    }
    std::shared_ptr<Engine::ManualClock> clock;
    std::unique_ptr<Engine::Runtime> runtime;
    StatsManager* stats = nullptr;
};

void FrameWithFullQueue(benchmark::State& state) {
    StatsScene scene(true);
    scene.Fill(state.range(0));
    for (auto _ : state) {
        scene.runtime->Step();
    }
    state.counters["queued"] = static_cast<double>(scene.stats->queued().size());
}
BENCHMARK(FrameWithFullQueue)->Arg(1000)->Unit(benchmark::kMicrosecond);

void FrameWithoutStatistics(benchmark::State& state) {
    StatsScene scene(false);
    for (auto _ : state) {
        scene.runtime->Step();
    }
}
BENCHMARK(FrameWithoutStatistics)->Unit(benchmark::kMicrosecond);

// The ping's frame: the whole queue written into one batch body.
void BatchBody(benchmark::State& state) {
    StatsScene scene(true);
    int64_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Fill(state.range(0));
        state.ResumeTiming();
        bytes += static_cast<int64_t>(scene.stats->DequeueToJSON().size());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BatchBody)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
