// The CPU time of a whole headless 120-s match against the bot: the run started as `app --match 0
// --headless --fast` starts it, timed from the start signal to the end signal (the timer's 120 s
// of frames of 1/60 s: physics, the movement, the animator, the controls, the camera, the
// coordinator and the bot, and every other update of the game; nothing drawn). The player holds
// the stick, turning it slowly, and taps jump every two seconds. The start-up before the countdown
// ends is not timed. WholeMatchWithRewards goes on from the end signal: the summary until the
// match is decided (which pays its rewards), its menu button, the rewards screen listing them and
// its claim button, back to the main menu. Run: build-*/bench/match_bench
#include "core/events/registry/DataAssetsManager.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/ReferenceValue.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameContent.h"
#include "game/MatchAssets.h"
#include "gameplay/match/SummaryState.h"
#include "ui/menu/MenuState.h"
#include "engine/ui/Button.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <ctime>
#include <memory>
#include <optional>

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;

// One run of the game from the boot scene with --match 0, stepped by hand.
class MatchRun {
public:
    MatchRun() : clock(std::make_shared<Engine::ManualClock>()) {
        Engine::RuntimeConfig config;
        config.clock = clock;
        config.persistentPreferences = false;
        config.seed = 1;
        config.timeZone = "UTC";
        // Nothing listens there: every server request fails at once.
        config.serverUrl = "http://127.0.0.1:9/";
        runtime = std::make_unique<Engine::Runtime>(config);
        Game::RegisterGameContent({.matchArena = 0});
        Engine::SceneManager::LoadScene(Engine::SceneManager::NameOfBuildIndex(0));
    }

    // Steps until the countdown has ended; false when it never did within a minute.
    bool UntilStart() {
        while (!assets && Engine::Time::timeAsDouble() < 60) {
            Step();
            if (auto* registry = Engine::FindObjectOfType<DataAssetsManager>()) {
                assets = Game::MatchAssets::Find(*registry);
                assets->startGame->OnEvent.Add(Signal::FromLambda([this](const UEM::EventObjectPtr&) { started = true; }));
                assets->gameEnded->OnEvent.Add(Signal::FromLambda([this](const UEM::EventObjectPtr&) { ended = true; }));
            }
        }
        while (!started && Engine::Time::timeAsDouble() < 60) {
            Step();
        }
        return started;
    }

    // Plays until the end signal under the scripted controls; answers the frames played.
    int PlayUntilEnd() {
        auto* canvas = assets->gameplayCanvas->As<Engine::Canvas>();
        const Engine::Vector2 stick = Centre(*canvas, "Controls/Stick");
        const Engine::Vector2 jump = Centre(*canvas, "Controls/JumpButton");
        Engine::InputSystem& input = Engine::InputSystem::Get();
        const int finger = input.BeginTouch(stick);
        int frames = 0;
        int jumpFinger = -1;
        while (!ended && frames < 130 * 60) {
            float angle = 2 * Engine::Mathf::PI * static_cast<float>(frames) / (12 * 60);
            input.MoveTouch(finger, stick + Engine::Vector2(std::sin(angle), std::cos(angle)) * 120);
            if (frames % 120 == 0) {
                jumpFinger = input.BeginTouch(jump);
            } else if (frames % 120 == 10) {
                input.EndTouch(jumpFinger, jump);
            }
            Step();
            ++frames;
        }
        input.EndTouch(finger, stick);
        return frames;
    }

    bool endedAfterPlay() const { return ended; }

    // From the end signal to the main menu through the summary and the rewards screen, pressing
    // their buttons as soon as they show; answers the frames stepped, 0 when a screen never came.
    int BackToMenu() {
        auto* machine = Common::Managers::Manager::Get<Common::Managers::StateMachineManager>();
        int frames = 0;
        auto until = [&](auto&& done) {
            while (!done() && frames < 30 * 60) {
                Step();
                ++frames;
            }
            return done();
        };
        auto* summary = machine->GetStateInstance<SummaryState>();
        if (!until([&] { return summary->raisedEnd && summary->connector(); })) {
            return 0;
        }
        summary->connector()->ToMenuButton.Get()->onClick.Invoke();
        if (!until([&] { return machine->IsCurrentStateA<States::ClaimRewardsState>(); })) {
            return 0;
        }
        machine->GetStateInstance<States::ClaimRewardsState>()->Claim();
        if (!until([&] { return machine->IsCurrentStateA<MainMenu::MenuState>(); })) {
            return 0;
        }
        return frames;
    }

private:
    using Signal = Engine::Callback<void(const UEM::EventObjectPtr&)>;

    void Step() {
        clock->Advance(FrameSeconds);
        runtime->Step();
    }
    static Engine::Vector2 Centre(Engine::Canvas& canvas, const char* path) {
        return Engine::GetRectTransform(canvas.transform().Find(path)->gameObject())->WorldBounds().center();
    }

    std::shared_ptr<Engine::ManualClock> clock;
    std::unique_ptr<Engine::Runtime> runtime;
    std::optional<Game::MatchAssets> assets;
    bool started = false;
    bool ended = false;
};

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Times whole matches from the start signal to their end and, with rewards, on through the
// rewards screens back to the main menu.
void TimeMatches(benchmark::State& state, bool withRewards) {
    int frames = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<MatchRun> run;
        run.emplace();
        if (!run->UntilStart()) {
            state.SkipWithError("the match did not start");
            return;
        }
        state.ResumeTiming();
        const double before = ProcessCpuSeconds();
        frames = run->PlayUntilEnd();
        const int after = withRewards ? run->BackToMenu() : 0;
        cpu += ProcessCpuSeconds() - before;
        state.PauseTiming();
        if (!run->endedAfterPlay() || (withRewards && after == 0)) {
            state.SkipWithError(withRewards ? "the match did not end in the main menu" : "the match did not end");
            return;
        }
        frames += after;
        run.reset();
        state.ResumeTiming();
    }
    const double matches = static_cast<double>(state.iterations());
    state.counters["frames"] = frames;
    state.counters["cpu_s/match"] = cpu / matches;
    state.counters["cpu_us/frame"] = cpu / matches / frames * 1e6;
}

void WholeMatch(benchmark::State& state) {
    TimeMatches(state, false);
}
BENCHMARK(WholeMatch)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void WholeMatchWithRewards(benchmark::State& state) {
    TimeMatches(state, true);
}
BENCHMARK(WholeMatchWithRewards)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
