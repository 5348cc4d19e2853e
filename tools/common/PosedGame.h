#pragma once

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Clock.h"
#include "game/GameContent.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace Tools {

// The game in a 1280 x 1024 window on a clock of its own, for tools that pose a moment of it for a
// screenshot: it starts from the boot scene with the given start options, no game server (every
// request fails at once) and no room service, and moves 1/60 s a frame. Every random source draws
// from `seed`.
class PosedGame {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    PosedGame(const std::string& title, const Game::StartOptions& start, uint64_t seed = 7)
        : clock(std::make_shared<Engine::ManualClock>()) {
        Engine::RuntimeConfig config;
        config.clock = clock;
        config.persistentPreferences = false;
        config.seed = seed;
        config.timeZone = "UTC";
        // Nothing listens there.
        config.serverUrl = "http://127.0.0.1:9/";
        config.roomServer = "rooms.invalid:7420";
        runtime = std::make_unique<Engine::Runtime>(config);
        display = Engine::CreateWindowDisplay({title, 1280, 1024, /*vsync=*/false, /*showFps=*/false});
        if (display) {
            runtime->AddSystem(display.get());
        }
        Game::RegisterGameContent(start);
        Engine::SceneManager::LoadScene(Engine::SceneManager::NameOfBuildIndex(0));
    }
    ~PosedGame() {
        runtime->Quit();
        if (display) {
            runtime->RemoveSystem(display.get());
        }
    }
    PosedGame(const PosedGame&) = delete;
    PosedGame& operator=(const PosedGame&) = delete;

    bool hasWindow() const { return display != nullptr; }

    void Step() {
        clock->Advance(FrameSeconds);
        runtime->Step();
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FrameSeconds + 0.5); ++i) {
            Step();
        }
    }
    // Moves the game's clock (and the server clock with it) `seconds` on, in frames of `frameSeconds`.
    void Pass(double seconds, double frameSeconds) {
        for (int i = 0; i < static_cast<int>(seconds / frameSeconds + 0.5); ++i) {
            clock->Advance(frameSeconds);
            runtime->Step();
        }
    }
    // Draws the frame again and again for `seconds` of wall time, the game's clock standing still.
    void Hold(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            runtime->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
    }

    // Steps one frame, draws it and writes it as a PNG file, saying so on the standard output;
    // false when there is no window or the file cannot be written.
    bool Shoot(const std::filesystem::path& file) {
        if (!display) {
            return false;
        }
        display->CaptureNextFrame();
        Step();
        const auto& frame = display->capturedFrame();
        if (!frame || !frame->SavePng(file)) {
            return false;
        }
        std::printf("took %s\n", file.string().c_str());
        return true;
    }

private:
    std::shared_ptr<Engine::ManualClock> clock;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::Display> display;
};

} // namespace Tools
