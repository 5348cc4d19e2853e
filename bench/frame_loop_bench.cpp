// Frames per second of the headless frame loop with many objects, each with one updating
// component. Run: build-*/bench/frame_loop_bench
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

class Spinner : public Engine::Component {
protected:
    void Update() override {
        angle_ += 90.0f * Engine::Time::deltaTime();
        transform().SetLocalEulerAngles({0, angle_, 0});
    }

private:
    float angle_ = 0;
};

void HeadlessFrame(benchmark::State& state) {
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::RuntimeConfig config;
    config.clock = clock;
    config.persistentPreferences = false;
    Engine::Runtime runtime(config);
    for (int i = 0; i < state.range(0); ++i) {
        Engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    }
    for (auto _ : state) {
        clock->Advance(1.0 / 60.0);
        runtime.Step();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(HeadlessFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
