#include "app/AppRunner.h"

#include "app/GameContent.h"
#include "app/ScriptedClicks.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/display/Display.h"
#include "engine/log/Log.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"

#include <chrono>
#include <thread>

namespace App {

Engine::RuntimeConfig MakeConfig(const AppOptions& options) {
    Engine::RuntimeConfig config;
    if (options.fast) {
        config.clock = std::make_shared<Engine::ManualClock>(std::chrono::system_clock::now());
    }
    config.device.persistentDataPath = options.dataDir;
    config.seed = options.seed;
    config.serverUrl = options.serverUrl;
    return config;
}

int Run(const AppOptions& options, const std::atomic<bool>& stop) {
    Engine::RuntimeConfig config = MakeConfig(options);
    auto manual = std::dynamic_pointer_cast<Engine::ManualClock>(config.clock);
    Engine::Runtime runtime(std::move(config));

    std::unique_ptr<Engine::Display> display;
    if (!options.headless) {
        display = Engine::CreateWindowDisplay(Engine::DisplayOptions{"Crystal Arena"});
        if (!display) {
            Engine::Log::Error("The game needs a window; run it with --headless where there is none");
            return 1;
        }
        runtime.AddSystem(display.get());
        // Without a sound device the game runs on the silent backend.
        Engine::AudioSystem::Current().SetBackend(Engine::SdlAudioBackend::Open());
    }

    RegisterGameContent();
    Engine::SceneManager::LoadScene(Engine::SceneManager::NameOfBuildIndex(0));

    ScriptedClicks clicks(options.scriptClicks);
    using Wall = std::chrono::steady_clock;
    auto nextFrame = Wall::now();
    while (!stop && !runtime.quitRequested()) {
        if (manual) {
            manual->Advance(options.frameSeconds);
        }
        clicks.BeforeFrame();
        runtime.Step();
        if (options.frames && Engine::Time::frameCount() >= *options.frames) {
            break;
        }
        if (options.seconds && Engine::Time::timeAsDouble() >= *options.seconds - 1e-9) {
            break;
        }
        if (!manual && !(display && display->pacesFrames())) {
            // Keep pace with the wall clock at the frame rate.
            nextFrame += std::chrono::duration_cast<Wall::duration>(
                std::chrono::duration<double>(options.frameSeconds));
            auto now = Wall::now();
            if (nextFrame > now) {
                std::this_thread::sleep_until(nextFrame);
            } else {
                nextFrame = now;
            }
        }
    }
    runtime.Quit();
    if (display) {
        runtime.RemoveSystem(display.get());
    }
    return 0;
}

} // namespace App
