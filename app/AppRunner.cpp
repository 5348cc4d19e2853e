#include "app/AppRunner.h"

#include "app/ScriptedClicks.h"
#include "app/ScriptedKeys.h"
#include "app/ScriptedScreenshots.h"
#include "app/StateDigest.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/display/Display.h"
#include "engine/log/Log.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "game/DirectMatch.h"
#include "game/GameContent.h"

#include <algorithm>
#include <chrono>
#include <fstream>

namespace App {
namespace {

// Answers the exit status: 1 when the file could not be written.
int WriteDigest(const std::filesystem::path& file, const StateDigest& digest) {
    std::ofstream out(file, std::ios::trunc);
    out << digest.ToText();
    out.close();
    if (!out) {
        Engine::Log::Error("The state digest could not be written to " + file.string());
        return 1;
    }
    return 0;
}

} // namespace

Engine::RuntimeConfig MakeConfig(const AppOptions& options) {
    Engine::RuntimeConfig config;
    config.pacing.frameSeconds = options.frameSeconds;
    if (options.fast) {
        // A fast run is a function of its options: its clock starts at a fixed moment, its local
        // time is UTC unless a zone is given.
        config.clock =
            std::make_shared<Engine::ManualClock>(options.startUtc.value_or(Engine::ManualClock::DefaultStart()));
        config.pacing.mode = Engine::FramePacing::Mode::FixedFrames;
        config.timeZone = options.timeZone.empty() ? "UTC" : options.timeZone;
    } else {
        config.pacing.mode = Engine::FramePacing::Mode::WallClock;
        config.timeZone = options.timeZone;
    }
    config.device.persistentDataPath = options.dataDir;
    config.device.openedFromNotification = options.openedFromNotification;
    config.device.isDeveloperBuild = options.developerBuild;
    config.seed = options.seed;
    config.serverUrl = options.serverUrl;
    config.roomServer = options.roomServer;
    config.crosspromoUrl = options.crosspromoUrl;
    return config;
}

std::optional<std::string> Refusal(const AppOptions& options) {
    if (!options.match) {
        return std::nullopt;
    }
    // The built-in resources are read through a runtime of its own that touches no saved data.
    Engine::RuntimeConfig probe;
    probe.persistentPreferences = false;
    probe.seed = 0;
    probe.timeZone = "UTC";
    Engine::Runtime runtime(probe);
    return Game::DirectMatch::Refusal(*options.match);
}

int Run(const AppOptions& options, const std::atomic<bool>& stop) {
    Engine::Runtime runtime(MakeConfig(options));
    // Given back as --seed, it replays the run.
    Engine::Log::Info("seed " + std::to_string(runtime.seed()));
    if (options.developerBuild) {
        Engine::Log::Info("Developer build: the hidden tap sequence opens the tests suite");
    }

    std::unique_ptr<Engine::Display> display;
    if (!options.headless) {
        display = Engine::CreateWindowDisplay(Engine::DisplayOptions{"Crystal Arena"});
        if (!display) {
            Engine::Log::Error("The game needs a window on a display; run it with --headless where there is none, "
                               "or under a virtual screen (xvfb-run -a scripts/play)");
            return 1;
        }
        runtime.AddSystem(display.get());
        if (display->pacesFrames() && !options.fast) {
            runtime.pacer().SetMode(Engine::FramePacing::Mode::None);
        }
        // Without a sound device the game runs on the silent backend.
        Engine::AudioSystem::Current().SetBackend(Engine::SdlAudioBackend::Open());
    }

    Game::RegisterGameContent(
        {.matchArena = options.match, .crosspromoIcons = options.crosspromoIcons, .adFill = options.adFill});
    Engine::SceneManager::LoadScene(Engine::SceneManager::NameOfBuildIndex(0));

    ScriptedClicks clicks(options.scriptClicks);
    ScriptedKeys keys(options.scriptKeys);
    ScriptedScreenshots shots(options.screenshots, display.get());
    while (!stop && !runtime.quitRequested()) {
        runtime.pacer().WaitForFrame();
        clicks.BeforeFrame();
        keys.BeforeFrame();
        shots.BeforeFrame();
        runtime.Step();
        shots.AfterFrame();
        if (options.frames && Engine::Time::frameCount() >= *options.frames) {
            break;
        }
        if (options.seconds && Engine::Time::timeAsDouble() >= *options.seconds - 1e-9) {
            break;
        }
    }
    // The world as the last frame left it; the histories and the preferences once the quit hooks
    // have run and the store is saved.
    const std::string transforms = options.digestFile.empty() ? "" : TransformsText();
    runtime.Quit();
    if (display) {
        runtime.RemoveSystem(display.get());
    }
    const int shotsStatus = shots.Finish() ? 0 : 1;
    if (!options.digestFile.empty()) {
        return std::max(shotsStatus, WriteDigest(options.digestFile, StateDigest::Of(PreferencesText(runtime.preferences()),
                                                                                      HistoriesText(), transforms)));
    }
    return shotsStatus;
}

} // namespace App
