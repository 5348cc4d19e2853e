#pragma once

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Clock.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

// A runtime on a manual clock with an in-memory preference store (or one in a folder of its own),
// stepped by hand: 120 s of game run in milliseconds. Its random sources are seeded and its local
// time is UTC unless the configuration says otherwise, so every run of a test draws the same
// numbers and reads the same dates on any machine.
class TestRuntime {
public:
    static constexpr uint64_t DefaultSeed = 20261227;
    static constexpr const char* DefaultTimeZone = "UTC";
    struct Options {
        bool persistentPreferences = false;
        std::filesystem::path dataFolder; // persistent data folder
    };
    TestRuntime();
    explicit TestRuntime(Options options);
    explicit TestRuntime(Engine::RuntimeConfig config);
    ~TestRuntime();

    Engine::Runtime& runtime() { return *runtime_; }
    Engine::ManualClock& clock() { return *clock_; }

    // Makes this runtime the current one until the scope ends (for a test that runs several).
    Engine::Runtime::Scope MakeCurrent() { return Engine::Runtime::Scope(*runtime_); }

    // Advances the clock by `seconds` and runs one frame, with this runtime current.
    void Frame(double seconds = 1.0 / 60.0);
    void Frames(int count, double seconds = 1.0 / 60.0);
    // Runs frames of `frameSeconds` until `seconds` of real time have passed.
    void Run(double seconds, double frameSeconds = 1.0 / 60.0);

private:
    std::shared_ptr<Engine::ManualClock> clock_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(Engine::LogLevel level, const std::string& text) const;
    std::vector<std::string> Texts(Engine::LogLevel level) const;

private:
    int hook_;
    std::vector<Line> lines_;
};

// The whole content of a file (its bytes as they are); empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

} // namespace Testing
