// The headless frame loop with many objects, each with one updating component, against a plain
// loop doing the same per-object work over the same objects without the engine. The last line
// reads the engine's overhead as a ratio of the two. Run: build-*/bench/frame_loop_bench
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;

class Spinner : public Engine::Component {
public:
    // The per-object work of a frame.
    void Spin(float deltaTime) {
        angle_ += 90.0f * deltaTime;
        transform().SetLocalEulerAngles({0, angle_, 0});
    }

protected:
    void Update() override { Spin(Engine::Time::deltaTime()); }

private:
    float angle_ = 0;
};

// A runtime on a manual clock holding `count` spinners.
struct SpinnerScene {
    explicit SpinnerScene(int64_t count) : clock(std::make_shared<Engine::ManualClock>()) {
        Engine::RuntimeConfig config;
        config.clock = clock;
        config.persistentPreferences = false;
        runtime = std::make_unique<Engine::Runtime>(config);
        for (int64_t i = 0; i < count; ++i) {
            spinners.push_back(Engine::GameObject::Create("spinner")->AddComponent<Spinner>());
        }
    }
    std::shared_ptr<Engine::ManualClock> clock;
    std::unique_ptr<Engine::Runtime> runtime;
    std::vector<Spinner*> spinners;
};

void PerObject(benchmark::State& state) {
    state.counters["ns/object"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void HeadlessFrame(benchmark::State& state) {
    SpinnerScene scene(state.range(0));
    for (auto _ : state) {
        scene.clock->Advance(FrameSeconds);
        scene.runtime->Step();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    PerObject(state);
}

void PlainLoop(benchmark::State& state) {
    SpinnerScene scene(state.range(0));
    for (auto _ : state) {
        for (Spinner* spinner : scene.spinners) {
            spinner->Spin(static_cast<float>(FrameSeconds));
        }
        benchmark::ClobberMemory();
    }
    PerObject(state);
}

// The console report, then the engine frame's time over the plain loop's for each object count
// (the medians when repetitions were asked for).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (run.error_occurred || (aggregate && run.aggregate_name != "median")) {
                continue;
            }
            auto& slot = run.run_name.function_name == "HeadlessFrame" ? frame_ : plain_;
            slot[run.run_name.args] = run.GetAdjustedCPUTime();
        }
    }
    void Finalize() override {
        for (const auto& [args, frame] : frame_) {
            if (auto plain = plain_.find(args); plain != plain_.end() && plain->second > 0) {
                std::printf("engine frame / plain loop (%s objects): %.2f\n", args.c_str(), frame / plain->second);
            }
        }
    }

private:
    std::map<std::string, double> frame_, plain_;
};

} // namespace

BENCHMARK(HeadlessFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
