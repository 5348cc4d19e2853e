// How often a new player beats the bot: 20 whole headless matches against the bot on the game's
// first arena, one seed each (1 to 20), played by the crystal walker (a scripted player that walks
// from crystal to crystal and swings its starting sword). Prints each match's scores and result,
// then the wins, ties and losses. Run: build-*/bench/bot_win_rate [matches]
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/FloatValue.h"
#include "engine/runtime/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/GameContent.h"
#include "game/MatchAssets.h"
#include "tests/game/CrystalWalker.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

using Bus = UEM::UniversalEventsMagistral;
// Simulated length of one frame: 60 steps make one second on the manual clock, however fast they
// run.
constexpr double FrameSeconds = 1.0 / 60.0;

// One match from the walker's side. The won and tie flags mean something only when decided is
// true, while the scores are also filled in for an undecided match.
struct Outcome {
    float player = 0;
    float bot = 0;
    bool won = false;
    bool tie = false;
    bool decided = false;
};

// Plays one match in a runtime of its own, with a manual clock, its own seed and no persistent
// preferences, so that a match does not start from the preferences of the one before.
Outcome Play(uint64_t seed) {
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::RuntimeConfig config;
    config.clock = clock;
    config.persistentPreferences = false;
    config.seed = seed;
    config.timeZone = "UTC";
    config.serverUrl = "http://127.0.0.1:9/"; // nothing listens: every server request fails at once
    config.roomServer = "rooms.invalid:7420";
    Engine::Runtime runtime(config);
    Game::RegisterGameContent({.matchArena = 0});
    Engine::SceneManager::LoadScene(Engine::SceneManager::NameOfBuildIndex(0));

    Outcome outcome;
    bool started = false, ended = false;
    std::optional<Game::MatchAssets> assets;
    // This event settles the match and ends the loop below; the ended flag, set by a separate
    // signal, just stops the steering.
    Bus::Instance().RegisterForEvent<Events::GameEndedEvent>(
        UEM::EventCallback::FromLambda([&](const UEM::EventContext& context) {
            auto result = context.Translate<Events::GameEndedEvent>();
            outcome.won = result->won;
            outcome.tie = result->tie;
            outcome.decided = true;
        }),
        Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    MatchTesting::CrystalWalker walker;
    using Signal = Engine::Callback<void(const UEM::EventObjectPtr&)>;
    // The limit is in game time, so it is no real wait: at normal time scale 200 s are about
    // 12,000 steps. A match that reaches it stays undecided.
    while (!outcome.decided && Engine::Time::timeAsDouble() < 200) {
        // The registry may not be there in the first passes, so it is looked for until found. Once
        // assets is set this block is skipped, which keeps the signals from being added twice.
        if (!assets) {
            if (auto* registry = Engine::FindObjectOfType<DataAssetsManager>()) {
                assets = Game::MatchAssets::Find(*registry);
                assets->startGame->OnEvent.Add(Signal::FromLambda([&](const UEM::EventObjectPtr&) { started = true; }));
                assets->gameEnded->OnEvent.Add(Signal::FromLambda([&](const UEM::EventObjectPtr&) { ended = true; }));
            }
        }
        if (assets && started && !ended) {
            walker.Steer(*assets);
        }
        // The clock moves before the step, so that the step has a new 1/60 s to play.
        clock->Advance(FrameSeconds);
        runtime.Step();
    }
    // Read here because the runtime is destroyed on return. If the assets were never found, the
    // scores stay 0 to 0.
    if (assets) {
        outcome.player = assets->playerScore->Value();
        outcome.bot = assets->opponentScore->Value();
    }
    return outcome;
}

} // namespace

int main(int argc, char** argv) {
    // Text that is not a number gives 0 from atoi, and then no match is played.
    const int matches = argc > 1 ? std::atoi(argv[1]) : 20;
    int won = 0, tied = 0, lost = 0, undecided = 0;
    for (int seed = 1; seed <= matches; ++seed) {
        const Outcome outcome = Play(static_cast<uint64_t>(seed));
        // Undecided is tested first, as such a match has both flags false and would otherwise read
        // as lost. The counter below is picked in the same order, so the printed word and the
        // totals agree.
        const char* result = !outcome.decided ? "undecided" : outcome.won ? "won" : outcome.tie ? "tie" : "lost";
        std::printf("seed %2d: %7.2f to %7.2f, %s\n", seed, outcome.player, outcome.bot, result);
        (!outcome.decided ? undecided : outcome.won ? won : outcome.tie ? tied : lost)++;
    }
    std::printf("the crystal walker against the bot in the first arena: %d won, %d tied, %d lost of %d", won, tied,
                lost, matches);
    if (undecided > 0) {
        std::printf(", %d undecided", undecided);
    }
    std::printf("\n");
    // Losing is a normal result; just a match that ran into the time limit makes the exit status
    // 1.
    return undecided > 0 ? 1 : 0;
}
